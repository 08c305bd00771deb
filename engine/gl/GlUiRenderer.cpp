/*
 * Draws UI canvases and GUI images as triangles with blending. DrawOverlay and DrawForCamera each
 * pass DrawCanvases a function that gives a root canvas its matrix, or nothing to leave it out;
 * the draw list is then built, uploaded and drawn batch by batch between Begin and End. DrawGui
 * makes its own quads but shares the vertex buffer, so uploaded_ records which list version the
 * buffer holds. Output goes to whatever framebuffer is bound.
 */
#include "engine/gl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine::gl {

namespace {

// Screen pixels to clip space; depth is dropped.
Matrix4x4 ScreenMatrix(const Vector2Int& size) {
    // The origin is the bottom left corner. At 800 pixels wide, x = 0 maps to -1, x = 400 to 2 /
    // 800 * 400 - 1 = 0, and x = 800 to 1.
    Matrix4x4 m(0.0f);
    m[0][0] = 2.0f / static_cast<float>(size.x);
    m[1][1] = 2.0f / static_cast<float>(size.y);
    m[3] = Vector4(-1.0f, -1.0f, 0.0f, 1.0f);
    return m;
}

Matrix4x4 ViewProjection(const Camera& camera) { return camera.projectionMatrix() * camera.worldToCameraMatrix(); }

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Points attributes 0-2 at the vertex buffer from vertex `first` on.
void PointVertices(GLuint buffer, std::size_t first) {
    // The pointers are stored in the bound vertex array together with the buffer bound at the time
    // of each call, so both must be bound first. Colour bytes are normalised: 255 arrives as 1.0.
    const std::size_t base = first * sizeof(UiVertex);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(base + offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(base + offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), Offset(base + offsetof(UiVertex, color)));
}

void EnableAttributes(int count) {
    for (int i = 0; i < count; ++i) glEnableVertexAttribArray(static_cast<GLuint>(i));
}

} // namespace

// Of the UI shaders only the blur declares uTexel and uRadius, and Use sets them for that program
// alone.
GlUiRenderer::Program::Program(const char* vertex, const char* fragment)
    : gl(vertex, fragment), matrix(gl.Location("uMatrix")), texture(gl.Location("uTexture")),
      texel(gl.Location("uTexel")), radius(gl.Location("uRadius")) {}

GlUiRenderer::GlUiRenderer(GlTextureCache& textures, GlyphAtlas& atlas)
    : textures_(textures), atlas_(atlas), default_(GlShaders::kUiVertex, GlShaders::kUiFragment),
      outline_(GlShaders::kUiOutlineVertex, GlShaders::kUiOutlineFragment),
      gray_(GlShaders::kUiVertex, GlShaders::kUiGrayFragment), blur_(GlShaders::kUiVertex, GlShaders::kUiBlurFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    EnableAttributes(3);
    PointVertices(buffer_, 0);
    glGenVertexArrays(1, &extrasArray_);
    glGenBuffers(1, &extrasBuffer_);
    // Attributes are only enabled here. Their pointers depend on the batch, so PointExtras sets
    // all eight before a draw.
    glBindVertexArray(extrasArray_);
    EnableAttributes(8);
    glBindVertexArray(0);
}

GlUiRenderer::~GlUiRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &extrasBuffer_);
    glDeleteVertexArrays(1, &extrasArray_);
}

// Takes the canvases that are neither in world space nor tied to a camera; DrawForCamera handles
// the others.
long long GlUiRenderer::DrawOverlay(const Vector2Int& screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    const Matrix4x4 screen = ScreenMatrix(screenSize);
    return DrawCanvases(
        [&](const ui::Canvas& root) -> std::optional<Matrix4x4> {
            if (root.renderMode == ui::RenderMode::WorldSpace || root.renderCamera()) return std::nullopt;
            return screen;
        },
        true);
}

// Depth is tested so that nearer scene geometry hides the UI, while Begin turns depth writes off.
// Scissoring is not allowed here: a scissor box is aligned to the window's axes, and a canvas seen
// by a camera can be turned or slanted. The viewport is the caller's.
long long GlUiRenderer::DrawForCamera(const Camera& camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const Matrix4x4 viewProjection = ViewProjection(camera);
    const long long triangles = DrawCanvases(
        [&](const ui::Canvas& root) -> std::optional<Matrix4x4> {
            const bool seen = root.renderMode == ui::RenderMode::WorldSpace ? camera.Sees(root.gameObject()->layer)
                                                                            : root.renderCamera() == &camera;
            if (seen) return viewProjection;
            return std::nullopt;
        },
        false);
    glDisable(GL_DEPTH_TEST);
    return triangles;
}

long long GlUiRenderer::DrawGui(const Vector2Int& screenSize) {
    std::vector<UiVertex> vertices;
    std::vector<const Texture2D*> images;
    const Color32 white{255, 255, 255, 255};
    for (const GUI::TextureDraw& draw : GUI::drawn()) {
        if (!draw.image) continue;
        const Rect& r = draw.position; // top-left origin
        // Flips y to a bottom origin: on a 600 pixel high screen a rect with y 10 and height 20
        // gets bottom 570 and top 590.
        const float bottom = static_cast<float>(screenSize.y) - r.yMax(), top = static_cast<float>(screenSize.y) - r.y;
        const UiVertex a{{r.x, bottom, 0}, {0, 0}, white}, b{{r.x, top, 0}, {0, 1}, white};
        const UiVertex c{{r.xMax(), top, 0}, {1, 1}, white}, d{{r.xMax(), bottom, 0}, {1, 0}, white};
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
        images.push_back(draw.image.get());
    }
    if (images.empty()) return 0;
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    Begin();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // The shared buffer no longer holds the canvas list, so the next Upload must send it again
    // even if its version is unchanged.
    uploaded_ = 0;
    default_.gl.Use();
    current_ = &default_;
    glUniform1i(default_.texture, 0);
    glUniformMatrix4fv(default_.matrix, 1, GL_FALSE, glm::value_ptr(ScreenMatrix(screenSize)));
    for (std::size_t i = 0; i < images.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures_.Get(images[i]));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * 6), 6);
    }
    End();
    return static_cast<long long>(images.size()) * 2;
}

void GlUiRenderer::Begin() {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Other code may have switched programs since the last pass, so the first Use must bind its
    // own.
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void GlUiRenderer::End() {
    // The last batch may have left its clip switched on. Depth writes come back on because later
    // depth clears obey the mask too.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

long long GlUiRenderer::DrawCanvases(const UiDrawList::CanvasMatrix& matrixOf, bool scissorAllowed) {
    const auto& canvases = ui::UISystem::canvases();
    if (std::none_of(canvases.begin(), canvases.end(), [&](const ui::Canvas* canvas) {
            return canvas->isActiveAndEnabled() && canvas->isRootCanvas() && matrixOf(*canvas);
        }))
        return 0;
    // Read before Build, which can place glyphs and so grow the atlas. A glyph at texel 256 has u
    // 0.5 in an atlas 512 wide but 0.25 in one of 1024.
    const int atlasLayout = atlas_.layoutVersion();
    list_.Build(matrixOf, scissorAllowed);
    // Glyphs placed before the atlas grew took uvs of its old size.
    if (atlas_.layoutVersion() != atlasLayout) list_.Build(matrixOf, scissorAllowed);
    if (list_.batches().empty()) return 0;
    // Follows the last Build, so that the glyphs it placed are in the texture before a batch
    // samples it.
    if (atlas_.TakeChanged()) atlas_.texture().Apply();
    Begin();
    Upload();
    for (const Batch& batch : list_.batches()) Draw(batch);
    End();
    return list_.triangles();
}

void GlUiRenderer::Upload() {
    // Expects buffer_ to be the bound array buffer, as Begin leaves it.
    if (uploaded_ == list_.version()) return;
    uploaded_ = list_.version();
    const auto& vertices = list_.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    if (const auto& extras = list_.extras(); !extras.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, extrasBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(extras.size() * sizeof(UiVertexExtra)), extras.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    }
}

void GlUiRenderer::Draw(const Batch& batch) {
    glBindVertexArray(vertexArray_);
    // The order matters. BuildStencil, reached through ApplyClip, draws the mask quads with this
    // batch's program and matrix from vertexArray_, and it binds the white texture, so the batch's
    // own texture and the extras come after it.
    Program& program = ProgramFor(batch);
    Use(program, batch);
    ApplyClip(batch);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
    if (&program == &outline_) {
        // GL reads every attribute at the same index, but extras are counted separately from
        // vertices. With first 600 and extrasFirst 0, vertex 600 must pair with extra 0, so both
        // sets of pointers are moved to the batch's start and the draw begins at 0.
        PointExtras(batch);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.count));
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        return;
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
}

// Outlined text needs its extra channels; without them it draws plainly.
GlUiRenderer::Program& GlUiRenderer::ProgramFor(const Batch& batch) {
    const std::string* shader = batch.material ? &batch.material->shader : nullptr;
    // An unnamed or unregistered shader falls back to plain drawing.
    if (!shader || !Shader::Find(*shader)) return default_;
    if (*shader == Shader::kUiOutlineEx) return batch.hasExtras ? outline_ : default_;
    if (*shader == Shader::kUiGray) return gray_;
    if (*shader == Shader::kUiBlur) return blur_;
    return default_;
}

void GlUiRenderer::Use(Program& program, const Batch& batch) {
    if (current_ != &program) {
        program.gl.Use();
        glUniform1i(program.texture, 0);
        current_ = &program;
    }
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, glm::value_ptr(batch.matrix));
    if (&program != &blur_) return;
    const Texture2D* texture = batch.texture;
    // Without a texture the 1x1 white one is sampled, hence a size of 1.
    const Vector2 size = texture ? Vector2(texture->width(), texture->height()) : Vector2(1.0f);
    glUniform2f(program.texel, 1.0f / size.x, 1.0f / size.y);
    // The material is not null here, since ProgramFor picks the blur only by a material's shader.
    // At the default radius of 4 the shader's step is 4 / 4 = 1 texel, so its 9x9 samples reach 4
    // texels each way.
    const bool set = batch.material->HasProperty("_BlurRadius");
    glUniform1f(program.radius, set ? batch.material->GetFloat("_BlurRadius") : 4.0f);
}

void GlUiRenderer::PointExtras(const Batch& batch) const {
    glBindVertexArray(extrasArray_);
    PointVertices(buffer_, batch.first);
    const std::size_t base = batch.extrasFirst * sizeof(UiVertexExtra);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertexExtra));
    glBindBuffer(GL_ARRAY_BUFFER, extrasBuffer_);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertexExtra, uv1)));
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertexExtra, uv2)));
    glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertexExtra, uv3)));
    glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertexExtra, normal)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertexExtra, tangent)));
}

void GlUiRenderer::ApplyClip(const Batch& batch) {
    const UiClip& clip = batch.clip;
    // Without a rebuild the stencil left by an earlier batch is used again, so it must come from
    // the same masks. A pixel passes only where its level equals the number of masks.
    if (batch.rebuildsStencil) BuildStencil(batch);
    if (clip.stencilMasks.empty()) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(clip.stencilMasks.size()), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (clip.scissored) {
        glEnable(GL_SCISSOR_TEST);
        const Rect& r = clip.scissor;
        // Rounds outwards so that partly covered pixels stay: x from 10.4 to 20.2 gives a box from
        // 10 to 21, width 11. A negative width or height would be a GL error, hence the floor of
        // 0.
        const GLint x = static_cast<GLint>(std::floor(r.x)), y = static_cast<GLint>(std::floor(r.y));
        glScissor(x, y, std::max(0, static_cast<GLint>(std::ceil(r.xMax())) - x),
                  std::max(0, static_cast<GLint>(std::ceil(r.yMax())) - y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Level n of the stencil marks the pixels inside the first n masks: each mask's rect is
// drawn (colourless, without depth) where the level is that of the masks outside it.
void GlUiRenderer::BuildStencil(const Batch& batch) {
    // A scissor box or a stencil write mask left on would limit the clear and keep old levels.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Masks must count even where the scene lies in front of them, so depth is not tested. It is
    // on for camera canvases and off for overlays, hence the saved state.
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(nullptr));
    // With two masks, the first quad raises 0 to 1 and the second raises 1 to 2 only where the
    // first already did. A pixel inside the second alone stays 0. Each mask takes six vertices
    // from stencilFirst on, outermost first.
    for (std::size_t level = 0; level < batch.clip.stencilMasks.size(); ++level) {
        glStencilFunc(GL_EQUAL, static_cast<GLint>(level), 0xFF);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.stencilFirst + level * 6), 6);
    }
    if (depthTest) glEnable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace engine::gl
