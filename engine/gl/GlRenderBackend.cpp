/*
 * Runs a frame: sweeps the caches, clears the screen, draws each base camera with its stack, then
 * the overlay UI and GUI. The screen is either the window's own framebuffer or one from
 * `targets_`, and ScreenFramebuffer makes that choice for drawing, reading and copying alike.
 * Drawing into a render texture goes through BindTarget and ends with ResolveTarget. `triangles_`
 * gathers the counts of the passes and restarts with each RenderFrame.
 */
#include "engine/gl/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

namespace {
// At least 1 by 1, so targets and viewports are never empty.
Vector2Int ScreenSize() { return {std::max(1, Screen::width()), std::max(1, Screen::height())}; }

// Whether a camera draws on the screen over what its depth holds; a camera that clears clears
// its own depth, and the UI clears the stencil its masks use.
bool ScreenDepthKept(const std::vector<Camera*>& bases) {
    // One such camera makes RenderFrame clear depth and stencil as well; otherwise it clears
    // colour alone.
    return std::any_of(bases.begin(), bases.end(), [](const Camera* camera) {
        return !camera->targetTexture && camera->clearFlags == CameraClearFlags::Nothing;
    });
}
} // namespace

GlRenderBackend::GlRenderBackend(EglContext* offscreenContext) : context_(offscreenContext) { ReportDevice(); }

void GlRenderBackend::ReportDevice() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    SystemInfo::SetGraphicsDeviceName(name);
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Shader model of the context: 5.0 from OpenGL 4.5, 4.5 from 4.3, 3.5 from 3.x.
    const int version = major * 10 + minor;
    // OpenGL 4.6 gives 46 and so 50, 4.3 gives 43 and so 45; anything below 3.0 reports 0.
    SystemInfo::SetGraphicsShaderLevel(version >= 45 ? 50 : version >= 43 ? 45 : version >= 30 ? 35 : 0);
    // A software renderer draws in system memory.
    const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    if (software) SystemInfo::SetGraphicsMemorySize(SystemInfo::systemMemorySize());
}

GlRenderBackend::~GlRenderBackend() {
    // Members are destroyed after this body, and deleting their GL objects needs the context
    // current.
    if (context_) context_->MakeCurrent();
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::CreateOffscreen(std::string* error) {
    EglContext* context = EglContext::Shared(error);
    if (!context) return nullptr;
    return std::make_unique<GlRenderBackend>(context);
}

GLuint GlRenderBackend::ScreenFramebuffer() {
    // Draws straight to the window when no offscreen context is used and the window size is unset
    // or equals Screen's. Otherwise the frame goes to a target of Screen's size, which
    // PresentToWindow stretches.
    const bool window = !context_ && (windowSize_ == Vector2Int(0) || windowSize_ == ScreenSize());
    return window ? 0 : targets_.Screen(ScreenSize()).framebuffer;
}

void GlRenderBackend::BindScreen() { glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer()); }

// Stretches a frame drawn at Screen's size over the whole window.
void GlRenderBackend::PresentToWindow() {
    const GLuint screen = ScreenFramebuffer();
    if (context_ || screen == 0) return;
    const Vector2Int size = ScreenSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize_.x, windowSize_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The blit split the read and draw bindings; this joins them on the screen again.
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

// Drawing binds `drawFramebuffer` and reading binds `framebuffer`, which is why DrawStack and
// RenderCamera resolve the target once they have drawn.
void GlRenderBackend::BindTarget(const RenderTexture* target, bool drawing) {
    if (!target) {
        BindScreen();
        return;
    }
    const GlTarget& surfaces = targets_.Get(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, drawing ? surfaces.drawFramebuffer : surfaces.framebuffer);
}

void GlRenderBackend::ResolveTarget(const RenderTexture* target) {
    if (target) GlTargetCache::Resolve(targets_.Get(*target));
}

void GlRenderBackend::DrawStack(Camera& base) {
    BindTarget(base.targetTexture.get(), true);
    const Rect viewport = base.pixelRect();
    // Overlays share the base camera's viewport and target, not their own.
    for (Camera* camera : base.StackInOrder()) DrawCamera(*camera, viewport, camera != &base);
    ResolveTarget(base.targetTexture.get());
}

// The order matters: the outline material's pass clears the viewport, so it wipes the scene and
// the highlight rings, while wires, camera UI and canvas effects come later and stay visible.
// Overlay cameras skip the wires, so a stack draws them once.
void GlRenderBackend::DrawCamera(const Camera& camera, const Rect& viewport, bool overlay) {
    triangles_ += scene_.Draw(camera, viewport, overlay);
    triangles_ += outlines_.DrawHighlights(camera, viewport);
    if (const Material* outline = camera.outlineMaterial.get())
        triangles_ += outlines_.Draw(camera, viewport, *outline);
    if (!overlay && !Gizmos::wireMeshes().empty()) triangles_ += outlines_.DrawWires(camera, viewport);
    triangles_ += ui_.DrawForCamera(camera);
    triangles_ += scene_.DrawCanvasEffects(camera, viewport);
}

void GlRenderBackend::RenderFrame() {
    targets_.Sweep();
    textures_.Sweep();
    meshes_.Sweep();
    triangles_ = 0;
    BindScreen();
    const Vector2Int size = ScreenSize();
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor and the depth mask, so both are reset in case an earlier pass left
    // them narrowed or off.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    const std::vector<Camera*> bases = Camera::BaseCamerasInOrder();
    glClear(GL_COLOR_BUFFER_BIT | (ScreenDepthKept(bases) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    for (Camera* base : bases) DrawStack(*base);
    // The last stack may have drawn into a render texture, and the UI belongs on the screen.
    BindScreen();
    triangles_ += ui_.DrawOverlay(size);
    triangles_ += ui_.DrawGui(size);
    PresentToWindow();
    ++frames_;
}

// A base camera brings its whole stack; an overlay is drawn alone, in its own viewport. The
// triangles add to the running count.
void GlRenderBackend::RenderCamera(Camera& camera) {
    if (camera.renderType == CameraRenderType::Base) {
        DrawStack(camera);
        return;
    }
    BindTarget(camera.targetTexture.get(), true);
    DrawCamera(camera, camera.pixelRect(), true);
    ResolveTarget(camera.targetTexture.get());
}

// Copies a block into `target` at destX, destY, cutting away what falls outside either image; if
// nothing remains, the target is left untouched.
void GlRenderBackend::ReadPixels(const RenderTexture* source, const Rect& area, Texture2D& target, int destX,
                                 int destY) {
    const Vector2Int sourceSize = source ? Vector2Int(source->width(), source->height()) : ScreenSize();
    // The copied block: inside the source and inside the target.
    int x = static_cast<int>(std::lround(area.x)), y = static_cast<int>(std::lround(area.y));
    int width = static_cast<int>(std::lround(area.width)), height = static_cast<int>(std::lround(area.height));
    // The larger of the two overhangs is skipped on both sides, so source and destination stay
    // aligned. With x = -2, destX = 0 and width 10, skipX is 2: reading starts at 0, writing at 2,
    // and 8 columns remain.
    const int skipX = std::max({0, -x, -destX}), skipY = std::max({0, -y, -destY});
    x += skipX, destX += skipX, width -= skipX;
    y += skipY, destY += skipY, height -= skipY;
    width = std::min({width, sourceSize.x - x, target.width() - destX});
    height = std::min({height, sourceSize.y - y, target.height() - destY});
    if (width <= 0 || height <= 0) return;

    BindTarget(source, false);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Starts from the target's present pixels so that those outside the block survive.
    std::vector<Color32> merged = target.GetPixels32();
    // Each row lands at (destY + row) * target width + destX: row 1 with destY 2, destX 5 and a
    // width of 64 starts at 197.
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    merged.begin() + static_cast<std::ptrdiff_t>(destY + row) * target.width() + destX);
    target.SetPixels32(merged);
}

void GlRenderBackend::CopyScreen(RenderTexture& target) {
    const Vector2Int size = ScreenSize();
    const GLuint screen = ScreenFramebuffer();
    const GLuint copy = targets_.Get(target).framebuffer; // made first: making one binds it
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    glDisable(GL_SCISSOR_TEST);
    // Scales with linear filtering when the target's size differs from the screen's, and copies
    // colour only.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, target.width(), target.height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

void GlRenderBackend::Finish() const { glFinish(); }

} // namespace engine::gl
