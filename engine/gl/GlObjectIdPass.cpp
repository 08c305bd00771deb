/*
 * Draws the screen's cameras once more with a flat colour per object instead of shading, then
 * reads the pixels back as object ids. Draw clears the screen target, runs each base camera with
 * its stack, and decodes the colours into an ObjectIdPicture, whose At maps a pixel to its
 * GameObject. An id is a position in the picture's object list plus one, which leaves 0 for pixels
 * where nothing was drawn. Ids start afresh with each Draw, so they mean something only together
 * with their own picture.
 */
#include "engine/gl/GlObjectIdPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gl/EglContext.h"
#include "engine/gl/FrontFaces.h"
#include "engine/gl/TextMeshQuads.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine::gl {

namespace {

// Alpha at or below which a blended pixel counts as not drawn.
constexpr float kInvisibleAlpha = 0.02f;

// Locations 0 and 2 must equal kPosition and kUv, the slots GlMeshCache fills.
const char* const kIdVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Writes the id colour or nothing. A negative cutoff switches the alpha test off, since the
// product of the alphas does not fall below zero.
const char* const kIdFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uId;
uniform sampler2D uTexture;
uniform float uAlpha;
uniform float uCutoff;
out vec4 fragColor;
void main() {
    if (uAlpha * texture(uTexture, vUv).a <= uCutoff) discard;
    fragColor = uId;
}
)";

// Sprites and text count as blended whatever their queue or material, so their see-through parts
// do not claim pixels.
bool IsBlended(const DrawItem& item) {
    return item.queue >= RenderQueue::Transparent || (item.material && item.material->isTransparent()) ||
           dynamic_cast<const SpriteRenderer*>(item.renderer) || dynamic_cast<const TextMesh*>(item.renderer);
}

} // namespace

// Turns the id back into a list position: id 1 is objects[0]. Both 0 and an id past the end give
// null.
GameObject* ObjectIdPicture::At(const Vector2Int& pixel) const {
    const std::uint32_t id = IdAt(pixel);
    return id == 0 || id > objects.size() ? nullptr : objects[id - 1].get();
}

// Rows run from the bottom, as glReadPixels delivers them, so y counts upward. In a picture 540
// wide, pixel (3, 2) is entry 2 * 540 + 3 = 1083; a pixel outside gives 0.
std::uint32_t ObjectIdPicture::IdAt(const Vector2Int& pixel) const {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return 0;
    return ids[static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(size.x) +
               static_cast<std::size_t>(pixel.x)];
}

// Needs a current GL context, because the shader program is built here and its uniform locations
// are looked up at once.
GlObjectIdPass::GlObjectIdPass()
    : program_(kIdVertex, kIdFragment), model_(program_.Location("uModel")),
      viewProjection_(program_.Location("uViewProjection")), id_(program_.Location("uId")),
      texture_(program_.Location("uTexture")), alpha_(program_.Location("uAlpha")),
      cutoff_(program_.Location("uCutoff")) {
    spriteQuad_.name = "Sprite Id Quad";
    textQuads_.name = "Text Id Quads";
}

// The shared context is never destroyed, so it outlives the pass that is returned.
std::unique_ptr<GlObjectIdPass> GlObjectIdPass::CreateOffscreen(std::string* error) {
    EglContext* context = EglContext::Shared(error);
    if (!context) return nullptr;
    context->MakeCurrent();
    return std::make_unique<GlObjectIdPass>();
}

ObjectIdPicture GlObjectIdPass::Draw() {
    targets_.Sweep();
    textures_.Sweep();
    meshes_.Sweep();
    ObjectIdPicture picture;
    // At least one pixel each way, so the target and the pixel buffer are never empty.
    picture.size = {std::max(1, Screen::width()), std::max(1, Screen::height())};
    ids_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.Screen(picture.size).framebuffer);
    glViewport(0, 0, picture.size.x, picture.size.y);
    // glClear obeys the scissor box and the depth mask, so both are reset to let it reach the
    // whole target. Blending must stay off, as a mix of two id colours would name a third object.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* base : Camera::BaseCamerasInOrder())
        if (!base->targetTexture) DrawStack(*base, picture);

    std::vector<Color32> pixels(static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    picture.ids.reserve(pixels.size());
    // Joins red, green and blue as the low, middle and high byte, the reverse of the split in
    // DrawIds: id 300 is stored as red 44 and green 1, and 44 + 256 gives 300 again. Alpha is
    // ignored.
    for (const Color32& pixel : pixels)
        picture.ids.push_back(static_cast<std::uint32_t>(pixel.r) | static_cast<std::uint32_t>(pixel.g) << 8 |
                              static_cast<std::uint32_t>(pixel.b) << 16);
    // DrawCamera leaves the scissor test on, which would cut off later clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return picture;
}

void GlObjectIdPass::DrawStack(Camera& base, ObjectIdPicture& picture) {
    const Rect viewport = base.pixelRect();
    // The whole stack draws into the base camera's viewport; each camera other than the base
    // counts as an overlay.
    for (Camera* camera : base.StackInOrder()) DrawCamera(*camera, viewport, camera != &base, picture);
}

void GlObjectIdPass::DrawCamera(const Camera& camera, const Rect& viewport, bool overlay, ObjectIdPicture& picture) {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    // The viewport does not limit glClear, but the scissor box does, so a camera clears only its
    // own part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
              static_cast<GLsizei>(viewport.height));
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        glDepthMask(GL_TRUE);
        // A camera's background hides what earlier cameras drew in its viewport.
        const bool background = !overlay && camera.clearFlags != CameraClearFlags::Depth;
        glClearColor(0, 0, 0, 0);
        // Clearing colour resets the pixels to id 0. An overlay, or a camera that clears depth
        // only, keeps the earlier ids wherever it draws nothing itself.
        glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
    }
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later item wins, so items in one plane follow the order of the draw list.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the engine's front faces wind clockwise
    glActiveTexture(GL_TEXTURE0);
    program_.Use();
    glUniform1i(texture_, 0);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Transparent items keep writing depth, so the nearest drawn item names the pixel.
    for (const engine::DrawItem& item : DrawList::Collect(camera))
        DrawIds(item, IdOf(item.renderer->gameObject(), picture));
}

// Numbers objects in the order they are first met, so several items of one object share an id. The
// id is taken before DrawIds decides whether anything is visible, so the object list can hold
// objects that own no pixel. Only 24 bits survive the trip through the colour.
std::uint32_t GlObjectIdPass::IdOf(GameObject* object, ObjectIdPicture& picture) {
    auto [at, added] = ids_.try_emplace(object, static_cast<std::uint32_t>(picture.objects.size() + 1));
    if (added) picture.objects.emplace_back(object);
    return at->second;
}

// Finds the geometry, texture and alpha for the item's kind of renderer, then draws them with the
// id as colour. Sprites and text are built into the reused meshes spriteQuad_ and textQuads_, so
// each must be drawn before the next item refills it.
void GlObjectIdPass::DrawIds(const engine::DrawItem& item, std::uint32_t id) {
    const Mesh* mesh = nullptr;
    const Texture2D* texture = item.material ? item.material->mainTexture() : nullptr;
    float alpha = item.material ? item.material->color.a : 1.0f;
    int subMesh = item.subMesh;
    bool twoSided = false;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
        const Sprite* image = sprite->sprite.get();
        const Rect local = sprite->localRect();
        if (!image || !image->texture() || local.width <= 0 || local.height <= 0) return;
        texture = image->texture();
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // The sprite's rectangle in texels becomes a fraction of the texture: x 64 and width 32 in
        // a texture 256 wide give u from 0.25 to 0.375.
        const Rect uv(image->rect().x / tw, image->rect().y / th, image->rect().width / tw, image->rect().height / th);
        // A flip swaps the texture coordinates and leaves the corners alone, so the quad's winding
        // stays the same.
        const float u0 = sprite->flipX ? uv.xMax() : uv.x, u1 = sprite->flipX ? uv.x : uv.xMax();
        const float v0 = sprite->flipY ? uv.yMax() : uv.y, v1 = sprite->flipY ? uv.y : uv.yMax();
        // Corners run clockwise from the lower left, in step with the uv list below.
        spriteQuad_.SetVertices({{local.x, local.y, 0},
                                 {local.x, local.yMax(), 0},
                                 {local.xMax(), local.yMax(), 0},
                                 {local.xMax(), local.y, 0}});
        spriteQuad_.SetUVs({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
        spriteQuad_.SetTriangles({0, 1, 2, 0, 2, 3});
        mesh = &spriteQuad_;
        alpha *= sprite->color.a;
        // The quad has a single sub-mesh, so the item's own index does not apply.
        subMesh = 0;
        twoSided = true;
    } else if (const auto* text = dynamic_cast<const TextMesh*>(item.renderer)) {
        if (!TextMeshQuads::Build(*text, atlas_, textQuads_)) return;
        // Done after Build, which works with the atlas, and before the texture is bound below, so
        // that the draw sees the current glyphs.
        if (atlas_.TakeChanged()) atlas_.texture().Apply();
        mesh = &textQuads_;
        texture = &atlas_.texture();
        alpha *= text->color.a;
        subMesh = 0;
        twoSided = true;
    } else if (const auto* renderer = dynamic_cast<const MeshRenderer*>(item.renderer)) {
        // The one case that keeps the item's own sub-mesh and back-face culling. Any other
        // renderer leaves `mesh` null and draws nothing.
        mesh = renderer->mesh();
    }
    if (!mesh || mesh->vertexCount() == 0) return;
    const bool blended = IsBlended(item);
    // Alpha is the product of material and renderer colour: 0.5 times 0.03 is 0.015, at most 0.02,
    // so the item is skipped and does not hide what lies behind it.
    if (blended && alpha <= kInvisibleAlpha) return;
    const GlMesh& buffers = meshes_.Get(*mesh);
    if (subMesh >= static_cast<int>(buffers.subMeshes.size())) return;
    const GlMesh::Range& range = buffers.subMeshes[static_cast<std::size_t>(subMesh)];
    if (range.count == 0) return;

    const Matrix4x4 model = item.renderer->transform()->localToWorldMatrix();
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    // Each byte is passed as a fraction of 255, which an 8-bit colour channel stores as the same
    // byte.
    glUniform4f(id_, static_cast<float>(id & 0xff) / 255.0f, static_cast<float>((id >> 8) & 0xff) / 255.0f,
                static_cast<float>((id >> 16) & 0xff) / 255.0f, 1.0f);
    // Opaque items get alpha 1 and cutoff -1, so they fill their whole shape whatever their
    // material's alpha or texture says.
    glUniform1f(alpha_, blended ? alpha : 1.0f);
    glUniform1f(cutoff_, blended ? kInvisibleAlpha : -1.0f);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(blended ? texture : nullptr));
    if (twoSided) glDisable(GL_CULL_FACE);
    glBindVertexArray(buffers.vertexArray);
    // A mirrored model reverses its triangles on screen; without this its front faces would be
    // culled. The winding and the culling are put back after the draw, because DrawCamera sets
    // them just once for all its items.
    FrontFaces::Set(FrontFaces::Mirrors(model));
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset));
    FrontFaces::Set(false);
    if (twoSided) glEnable(GL_CULL_FACE);
}

} // namespace engine::gl
