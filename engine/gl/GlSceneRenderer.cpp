/*
 * Draws one camera's items into the framebuffer that is already bound and counts the triangles.
 * Draw collects the items, swaps in replacement materials if the camera asks for them, renders the
 * shadow map, sets the GL state with Begin, then walks the list, merging neighbours with equal
 * keys into instanced calls and sending the rest through DrawItem. Shadows must come before Begin,
 * because Begin picks the shader programs by whether shadowLight_ is set. Between Begin and End
 * the helpers rely on shared state: the single-item program is in use, culling is on with
 * clockwise fronts, and blending_ mirrors GL's blend and depth-write switches. A helper that
 * changes any of these has to put it back or update the flag. DrawCanvasEffects is a second,
 * shorter pass over the effects that Draw leaves out.
 */
#include "engine/gl/GlSceneRenderer.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/FrontFaces.h"
#include "engine/gl/GlShaders.h"
#include "engine/gl/TextMeshQuads.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine::gl {

// The locations belong to one linked program, so each MeshProgram holds its own set. MeshProgram
// declares its program before its uniforms, which means the program is constructed by the time
// these lookups run.
GlSceneRenderer::Uniforms::Uniforms(GlProgram& program)
    : model(program.Location("uModel")), viewProjection(program.Location("uViewProjection")),
      normalMatrix(program.Location("uNormalMatrix")), color(program.Location("uColor")),
      texture(program.Location("uTexture")), lit(program.Location("uLit")), ambient(program.Location("uAmbient")),
      lightCount(program.Location("uLightCount")), lightVector(program.Location("uLightVector")),
      lightColor(program.Location("uLightColor")), lightRange(program.Location("uLightRange")),
      shadowLight(program.Location("uShadowLight")), receive(program.Location("uReceive")),
      shadowMap(program.Location("uShadowMap")), shadowMatrix(program.Location("uShadowMatrix")),
      shadowSoft(program.Location("uShadowSoft")), shadowStrength(program.Location("uShadowStrength")),
      shadowTexel(program.Location("uShadowTexel")), shadowOffset(program.Location("uShadowOffset")) {}

// The caches and the atlas are held by reference and not owned, so they must outlive the renderer.
GlSceneRenderer::GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlyphAtlas& atlas)
    : meshes_(meshes), textures_(textures), atlas_(atlas) {
    spriteQuad_.name = "Sprite Quad";
    textQuads_.name = "Text Quads";
    spriteMaterial_.name = "Sprite";
}

void GlSceneRenderer::Clear(const Camera& camera, bool overlay) const {
    const auto flags = camera.clearFlags;
    // This test comes before the overlay one, so an overlay camera set to Nothing keeps the depth
    // left by the cameras below it and is tested against it.
    if (flags == CameraClearFlags::Nothing) return;
    GLbitfield mask = GL_DEPTH_BUFFER_BIT;
    if (!overlay && flags != CameraClearFlags::Depth) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    // glClear obeys the depth mask: with depth writes off, the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClear(mask);
}

// Uniform values are stored per program, so Begin calls this once for each of the two programs a
// camera uses. The program is left in use afterwards.
void GlSceneRenderer::SetCameraUniforms(MeshProgram& mesh, const Camera& camera) {
    mesh.program.Use();
    const Uniforms& uniforms = mesh.uniforms;
    glUniform1i(uniforms.texture, 0);
    // Read from right to left: a world position goes to camera space first and is then projected.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Color ambient = RenderSettings::ambientLight();
    glUniform3f(uniforms.ambient, ambient.r, ambient.g, ambient.b);
    Vector4 vectors[GlShaders::kMaxLights];
    Vector3 colors[GlShaders::kMaxLights];
    float ranges[GlShaders::kMaxLights];
    int count = 0;
    int shadowLight = -1;
    for (const Light* light : Light::allLights()) {
        // Lights past kMaxLights are dropped in list order. If the shadow-casting light is among
        // them, shadowLight stays -1 and the shader is told that no light has shadows.
        if (count == GlShaders::kMaxLights) break;
        if (light == shadowLight_) shadowLight = count;
        const Transform* t = light->transform();
        // The w component tells the two kinds apart: 0 marks a direction (the light's forward), 1
        // a position.
        vectors[count] =
            light->type == LightType::Directional ? Vector4(t->forward(), 0.0f) : Vector4(t->position(), 1.0f);
        colors[count] = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        // Keeps the range above zero: a light with range 0 is sent as 0.001.
        ranges[count] = std::max(light->range, 1e-3f);
        ++count;
    }
    glUniform1i(uniforms.lightCount, count);
    // Has to run before the early return below, so that a scene without lights still resets the
    // shadow index to -1 in this program.
    SetShadowUniforms(uniforms, shadowLight);
    if (count == 0) return;
    glUniform4fv(uniforms.lightVector, count, glm::value_ptr(vectors[0]));
    glUniform3fv(uniforms.lightColor, count, glm::value_ptr(colors[0]));
    glUniform1fv(uniforms.lightRange, count, ranges);
}

// An index of 0 or more implies that shadowLight_ is set, since SetCameraUniforms finds the index
// by comparing against it. That is why shadowLight_ can be dereferenced after the early return.
void GlSceneRenderer::SetShadowUniforms(const Uniforms& uniforms, int shadowLight) {
    glUniform1i(uniforms.shadowLight, shadowLight);
    // Unit 1 keeps the shadow map apart from the item textures, which use unit 0.
    glUniform1i(uniforms.shadowMap, 1);
    if (shadowLight < 0) return;
    glUniformMatrix4fv(uniforms.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadows_.worldToMap()));
    glUniform1i(uniforms.shadowSoft, shadowSoft_);
    glUniform1f(uniforms.shadowStrength, std::clamp(shadowLight_->shadowStrength, 0.0f, 1.0f));
    // The width of one texel in the map's 0 to 1 coordinates, unlike the offset below, which is
    // scaled from texelSize().
    glUniform1f(uniforms.shadowTexel, 1.0f / static_cast<float>(GlShadowMap::kSize));
    // Past the filter's reach, so that a lit surface's own texels do not darken it.
    glUniform1f(uniforms.shadowOffset, shadows_.texelSize() * (shadowSoft_ ? 3.0f : 1.5f));
}

// Decides whether the shadow map is worth drawing at all. An item without a material counts as
// unlit here, as it does in SetMaterial.
bool GlSceneRenderer::ReceivesShadows(const engine::DrawItem& item) {
    return item.renderer->receiveShadows && item.material && !item.material->isUnlit() &&
           dynamic_cast<const MeshRenderer*>(item.renderer);
}

long long GlSceneRenderer::RenderShadows(const Camera& camera, const std::vector<engine::DrawItem>& items) {
    // Cleared first, so that each early return leaves no shadow light and Begin then picks the
    // programs without the shadow lookup.
    shadowLight_ = nullptr;
    // Both tests avoid working out the view and drawing the map when no light casts shadows or
    // nothing in the list would show them.
    if (!ShadowView::ShadowLight() || std::none_of(items.begin(), items.end(), ReceivesShadows)) return 0;
    const ShadowView view = ShadowView::Of(camera);
    if (!view.light) return 0;
    shadowLight_ = view.light;
    shadowSoft_ = view.soft;
    return shadows_.Render(view);
}

void GlSceneRenderer::SetMaterial(const Material* material, const Color& tint, const Texture2D* texture) {
    const Color base = material ? material->color : Color::white();
    glUniform4f(single_->uniforms.color, base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a);
    glUniform1i(single_->uniforms.lit, material && !material->isUnlit());
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    const bool blend = material && material->isTransparent();
    // GL is touched just when the mode changes, which works as long as blending_ matches the real
    // state. Code that switches blending elsewhere must update the flag too.
    if (blend != blending_) {
        blending_ = blend;
        if (blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        // Blended surfaces still test depth but do not write it, so they cannot hide something
        // blended that is drawn after them.
        glDepthMask(blend ? GL_FALSE : GL_TRUE);
    }
}

void GlSceneRenderer::Begin(const Camera& camera, const Rect& viewport, bool clear, bool overlay) {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    // glClear ignores the viewport but respects the scissor box. Setting the box before Clear
    // keeps a camera with a partial viewport from wiping the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
              static_cast<GLsizei>(viewport.height));
    if (clear) Clear(camera, overlay);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later item wins, so draw order decides ties.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the engine's front faces wind clockwise
    // Alpha has its own source factor so that blending does not thin out an opaque target. Source
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1; with GL_SRC_ALPHA it would be 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Must agree with the glDisable above, or the first SetMaterial would skip a switch it needs.
    blending_ = false;
    shadows_.Bind();
    const bool shadowed = shadowLight_ != nullptr;
    // The bool serves as the index: 0 without the shadow lookup, 1 with it.
    single_ = &singlePrograms_[shadowed];
    instanced_ = &instancedPrograms_[shadowed];
    // The instanced program goes first because the last call leaves its program bound, and the
    // item helpers set uniforms on the single one without binding it.
    SetCameraUniforms(*instanced_, camera);
    SetCameraUniforms(*single_, camera);
    // Read by DrawEffect, so effects can be drawn only after Begin has run for their camera.
    camera_ = &camera;
}

void GlSceneRenderer::End() {
    // Depth writes go back on because blended items may have left them off, which would also stop
    // a later depth clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

bool GlSceneRenderer::IsEffect(const Renderer& renderer) {
    return dynamic_cast<const ParticleSystem*>(&renderer) || dynamic_cast<const TrailRenderer*>(&renderer);
}

// Draw removes the items this accepts and DrawCanvasEffects keeps just those, so the two passes
// never draw the same effect twice.
bool GlSceneRenderer::IsCanvasEffect(const engine::DrawItem& item) {
    return IsEffect(*item.renderer) && item.renderer->GetComponentInParent<ui::Canvas>(true);
}

long long GlSceneRenderer::Draw(const Camera& camera, const Rect& viewport, bool overlay) {
    std::vector<engine::DrawItem> items = DrawList::Collect(camera);
    std::erase_if(items, IsCanvasEffect);
    // Runs before the shadow and grouping steps so that both see the replacement materials. With
    // an unlit replacement, for example, no item receives shadows and no map is drawn.
    if (!camera.replacementShader.empty()) Replace(camera, items);
    long long triangles = RenderShadows(camera, items);
    Begin(camera, viewport, true, overlay);
    if (instancing_) GroupInstanceable(items);
    for (std::size_t i = 0; i < items.size();) {
        const std::optional<InstanceKey> key = instancing_ ? InstanceKeyOf(items[i]) : std::nullopt;
        // Finds the run of neighbours with the same key. For keys A A A B, the first pass ends at
        // 3 and draws three instances, then B is a run of one and goes to DrawItem. Items without
        // a key skip the search, so blended ones keep their order.
        std::size_t end = i + 1;
        while (key && end < items.size() && InstanceKeyOf(items[end]) == key) ++end;
        triangles += end - i > 1 ? DrawInstanced(items, i, end, *key) : DrawItem(items[i]);
        i = end;
    }
    End();
    return triangles;
}

// Keyed by "RenderType", a replacement draws the items of its kind (opaque, or blended for a
// transparent replacement) and leaves the others out; without a key it draws them all. Each
// item keeps its material's colour and main texture.
void GlSceneRenderer::Replace(const Camera& camera, std::vector<engine::DrawItem>& items) {
    const Material replacement(camera.replacementShader);
    if (!camera.replacementTag.empty())
        std::erase_if(items, [&](const engine::DrawItem& item) {
            // An opaque replacement drops items from the transparent queues, and a transparent one
            // drops the opaque items. Effects are dropped either way.
            return (item.queue >= RenderQueue::Transparent) != replacement.isTransparent() || IsEffect(*item.renderer);
        });
    replacements_.clear();
    // The items keep pointers into this vector, so it must not reallocate while it is being
    // filled. It is a member because those pointers are used until the draw is over; the next call
    // invalidates them.
    replacements_.reserve(items.size());
    for (engine::DrawItem& item : items) {
        Material& material = replacements_.emplace_back(replacement);
        // An item that had no material takes the replacement's own colour and texture. Its queue
        // is not changed in either case.
        if (item.material) {
            material.color = item.material->color;
            material.SetMainTexture(item.material->mainTexture());
        }
        item.material = &material;
    }
}

long long GlSceneRenderer::DrawCanvasEffects(const Camera& camera, const Rect& viewport) {
    std::vector<engine::DrawItem> items = DrawList::Collect(camera);
    std::erase_if(items, [](const engine::DrawItem& item) { return !IsCanvasEffect(item); });
    if (items.empty()) return 0;
    // Drops the light left by an earlier Draw, so Begin takes the programs without shadows.
    shadowLight_ = nullptr;
    // Nothing is cleared, because this pass lies over what the camera and its canvases have
    // already drawn.
    Begin(camera, viewport, false, true);
    long long triangles = 0;
    for (const engine::DrawItem& item : items) triangles += DrawEffect(item);
    End();
    return triangles;
}

// No key means the item must be drawn by itself. Colour is not part of the key since it travels
// with each instance, so bricks of different colours can still share a call.
std::optional<GlSceneRenderer::InstanceKey> GlSceneRenderer::InstanceKeyOf(const engine::DrawItem& item) {
    const Material* material = item.material;
    // The queue alone is not enough: a replacement shader without a tag can give a blended
    // material to an item that sits in an opaque queue.
    if (item.queue >= RenderQueue::Transparent || (material && material->isTransparent())) return std::nullopt;
    const auto* renderer = dynamic_cast<const MeshRenderer*>(item.renderer);
    const Mesh* mesh = renderer ? renderer->mesh() : nullptr;
    if (!mesh) return std::nullopt;
    // Whatever is set once per call has to be in the key. That includes mirroring, because the
    // winding of front faces is a single GL state: an object scaled by -1 on one axis cannot share
    // a call with an unmirrored one.
    return InstanceKey{mesh,
                       item.subMesh,
                       material ? material->mainTexture() : nullptr,
                       material && !material->isUnlit(),
                       renderer->receiveShadows,
                       FrontFaces::Mirrors(renderer->transform()->localToWorldMatrix())};
}

void GlSceneRenderer::GroupInstanceable(std::vector<engine::DrawItem>& items) {
    // Ids, not addresses, so that the order (and any tie of equal depths) is the same every run.
    const auto order = [](const engine::DrawItem& item) {
        const std::optional<InstanceKey> key = InstanceKeyOf(item);
        // Items without a key compare equal, and the stable sort keeps them in their original
        // order. The values must be three ints and three bools, since both returns of the lambda
        // need the same type.
        if (!key) return std::tuple(0, 0, 0, false, false, false);
        return std::tuple(key->mesh->GetInstanceID(), key->subMesh, key->texture ? key->texture->GetInstanceID() : 0,
                          key->lit, key->receive, key->mirrored);
    };
    // Relies on the list arriving ordered by queue, as it stops at the first transparent item.
    // Sorting stays within a stretch of equal queue and sorting order, so nothing moves across
    // those borders. Inside one, keys B A B may become A B B, which lets the two Bs share a call.
    auto runStart = items.begin();
    while (runStart != items.end() && runStart->queue < RenderQueue::Transparent) {
        auto runEnd = std::find_if(runStart, items.end(), [&](const engine::DrawItem& item) {
            return item.queue != runStart->queue || item.renderer->sortingOrder != runStart->renderer->sortingOrder;
        });
        std::stable_sort(runStart, runEnd, [&](const auto& a, const auto& b) { return order(a) < order(b); });
        runStart = runEnd;
    }
}

long long GlSceneRenderer::DrawInstanced(const std::vector<engine::DrawItem>& items, std::size_t first, std::size_t end,
                                         const InstanceKey& key) {
    const GlMesh& buffers = meshes_.Get(*key.mesh);
    // A renderer can name a submesh the mesh does not have; such items draw nothing and count as 0
    // triangles.
    if (key.subMesh >= static_cast<int>(buffers.subMeshes.size())) return 0;
    const GlMesh::Range& range = buffers.subMeshes[static_cast<size_t>(key.subMesh)];
    if (range.count == 0) return 0;
    instances_.clear();
    for (std::size_t i = first; i < end; ++i) {
        const Matrix4x4 model = items[i].renderer->transform()->localToWorldMatrix();
        const Color tint = items[i].material ? items[i].material->color : Color::white();
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) turns normals by (0.5, 1, 1).
        instances_.push_back(
            {model, glm::transpose(glm::inverse(glm::mat3(model))), Vector4(tint.r, tint.g, tint.b, tint.a)});
    }
    instanced_->program.Use();
    // White leaves the colours to the instances, which carry their own.
    glUniform4f(instanced_->uniforms.color, 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1i(instanced_->uniforms.lit, key.lit);
    glUniform1i(instanced_->uniforms.receive, key.receive);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(key.texture));
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
    // Replaces the buffer's whole store on each call, so the driver need not wait for earlier
    // draws that still read the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(GlInstance)), instances_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(buffers.instancedVertexArray);
    FrontFaces::Set(key.mirrored);
    // With an element buffer in the vertex array, the pointer argument is a byte offset into it
    // and not an address.
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset),
                            static_cast<GLsizei>(instances_.size()));
    FrontFaces::Set(false);
    // DrawItem and the effects' neighbours set uniforms without binding a program, so the single
    // one must be current again.
    single_->program.Use();
    // Widened before multiplying. A range of 36 indices drawn 100 times counts 12 * 100 = 1200
    // triangles.
    return static_cast<long long>(range.count / 3) * static_cast<long long>(instances_.size());
}

// Picks the path by the renderer's actual type. A renderer of a kind not handled here, or one
// without a mesh, falls through to the mesh test and draws nothing.
long long GlSceneRenderer::DrawItem(const engine::DrawItem& item) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer))
        return DrawSprite(*sprite, item.material);
    if (const auto* text = dynamic_cast<const TextMesh*>(item.renderer)) return DrawText(*text, item.material);
    if (IsEffect(*item.renderer)) return DrawEffect(item);
    const auto* renderer = dynamic_cast<const MeshRenderer*>(item.renderer);
    const Mesh* mesh = renderer ? renderer->mesh() : nullptr;
    if (!mesh || mesh->vertexCount() == 0) return 0;
    const GlMesh& buffers = meshes_.Get(*mesh);
    if (item.subMesh >= static_cast<int>(buffers.subMeshes.size())) return 0;
    const GlMesh::Range& range = buffers.subMeshes[static_cast<size_t>(item.subMesh)];
    if (range.count == 0) return 0;
    const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(single_->uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(single_->uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1i(single_->uniforms.receive, renderer->receiveShadows);
    SetMaterial(item.material, Color::white(), item.material ? item.material->mainTexture() : nullptr);
    glBindVertexArray(buffers.vertexArray);
    // Mirrored models would otherwise lose their outer faces to culling. The setting is undone
    // after the draw because the next item expects clockwise fronts.
    FrontFaces::Set(FrontFaces::Mirrors(model));
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset));
    FrontFaces::Set(false);
    return range.count / 3;
}

// Expects an item for which IsEffect holds: whatever is not a particle system is cast to a trail
// by reference, and that cast throws on any other type.
long long GlSceneRenderer::DrawEffect(const engine::DrawItem& item) {
    const auto* particles = dynamic_cast<const ParticleSystem*>(item.renderer);
    const long long triangles =
        particles ? effects_.Draw(*particles, item.material, *camera_)
                  : effects_.Draw(dynamic_cast<const TrailRenderer&>(*item.renderer), item.material, *camera_);
    single_->program.Use();
    // Setting the flag along with the GL state lets the next opaque item's SetMaterial notice the
    // change and switch blending off.
    blending_ = true; // the effects leave blending on and depth writes off
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    return triangles;
}

long long GlSceneRenderer::DrawSprite(const SpriteRenderer& renderer, const Material* material) {
    const Sprite* sprite = renderer.sprite.get();
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    const Rect local = renderer.localRect();
    if (!sprite || !texture || local.width <= 0 || local.height <= 0) return 0;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Turns the sprite's pixel rectangle into texture coordinates. In a texture 256 wide, x 64 and
    // width 32 become 0.25 and 0.125, so u runs from 0.25 to 0.375.
    Rect uv(sprite->rect().x / tw, sprite->rect().y / th, sprite->rect().width / tw, sprite->rect().height / th);
    // Flipping swaps the texture coordinates and leaves the corners in place. In that example
    // flipX makes u run from 0.375 to 0.25.
    const float u0 = renderer.flipX ? uv.xMax() : uv.x, u1 = renderer.flipX ? uv.x : uv.xMax();
    const float v0 = renderer.flipY ? uv.yMax() : uv.y, v1 = renderer.flipY ? uv.y : uv.yMax();
    // One quad mesh is refilled for each sprite, so it has to be drawn before the next sprite
    // overwrites it.
    spriteQuad_.SetVertices({{local.x, local.y, 0},
                             {local.x, local.yMax(), 0},
                             {local.xMax(), local.yMax(), 0},
                             {local.xMax(), local.y, 0}});
    spriteQuad_.SetUVs({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    spriteQuad_.SetTriangles({0, 1, 2, 0, 2, 3});
    return DrawBlended(renderer, spriteQuad_, material, renderer.color, texture);
}

// Takes just the colour from the item's material; the shader is that of spriteMaterial_, whatever
// the item uses. The quad is unlit, so no normal matrix is uploaded.
long long GlSceneRenderer::DrawBlended(const Renderer& renderer, const Mesh& mesh, const Material* material,
                                       const Color& tint, const Texture2D* texture) {
    const Matrix4x4 model = renderer.transform()->localToWorldMatrix();
    glUniformMatrix4fv(single_->uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    spriteMaterial_.color = material ? material->color : Color::white();
    SetMaterial(&spriteMaterial_, tint, texture);
    // With culling off, mirrored sprites need no winding change. It is switched on again for the
    // mesh items that follow.
    glDisable(GL_CULL_FACE);
    const GlMesh& buffers = meshes_.Get(mesh);
    glBindVertexArray(buffers.vertexArray);
    // A mesh without submeshes gives a count of 0, and the draw call then does nothing.
    const GLsizei count = buffers.subMeshes.empty() ? 0 : buffers.subMeshes.front().count;
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    return count / 3;
}

long long GlSceneRenderer::DrawText(const TextMesh& text, const Material* material) {
    if (!TextMeshQuads::Build(text, atlas_, textQuads_)) return 0;
    // Building the quads can add glyphs to the atlas, so the texture is applied after Build and
    // before the draw that samples it.
    if (atlas_.TakeChanged()) atlas_.texture().Apply();
    return DrawBlended(text, textQuads_, material, Color::white(), &atlas_.texture());
}

} // namespace engine::gl
