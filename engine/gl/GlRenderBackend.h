#pragma once

#include <memory>
#include <string>

#include "engine/gl/EglContext.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlOutlinePass.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/gl/GlTargetCache.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/render/RenderBackend.h"

namespace engine::gl {

// The OpenGL 3.3 backend. Each frame it clears the screen to black, draws every base
// camera with its stack into its target (each camera followed by its outline pass when it
// has one, then its canvases and the world-space canvases it sees, then the particles and trails
// under canvases), then the overlay UI onto
// the screen. The
// screen is the current context's default framebuffer (a window) or, off-screen, a
// framebuffer of Screen's size.
class GlRenderBackend : public RenderBackend {
public:
    // Needs a current OpenGL 3.3 core context. With an EGL context the backend draws the
    // screen off-screen; without one it draws into the default framebuffer.
    explicit GlRenderBackend(EglContext* offscreenContext = nullptr);
    ~GlRenderBackend() override;

    // An off-screen backend on the shared surfaceless EGL context; none (reason in
    // `error`) where no EGL device exists.
    static std::unique_ptr<GlRenderBackend> CreateOffscreen(std::string* error = nullptr);

    void RenderFrame() override;
    void RenderCamera(Camera& camera) override;
    void ReadPixels(const RenderTexture* source, const Rect& area, Texture2D& target, int destX, int destY) override;
    void CopyScreen(RenderTexture& target) override;
    long long framesRendered() const override { return frames_; }

    // Triangles drawn by the last frame (scene and UI).
    long long lastFrameTriangles() const { return triangles_; }
    // Waits until the GPU has finished the frame (for timing).
    void Finish() const;
    // Draws opaque bricks sharing a mesh in one instanced call (on by default) or one by one.
    void SetInstancing(bool on) { scene_.SetInstancing(on); }
    // The size of the window's default framebuffer, told before each frame.
    void SetWindowSize(const Vector2Int& size) { windowSize_ = size; }

private:
    // Tells SystemInfo the current context's device: renderer name, shader level, memory.
    static void ReportDevice();
    // Binds the target's framebuffer for drawing (multisampled where it has samples) or reading.
    void BindTarget(const RenderTexture* target, bool drawing);
    void ResolveTarget(const RenderTexture* target);
    void BindScreen();
    // The framebuffer that stands for the screen: 0 for a window of Screen's size.
    GLuint ScreenFramebuffer();
    void PresentToWindow();
    void DrawStack(Camera& base);
    void DrawCamera(const Camera& camera, const Rect& viewport, bool overlay);

    EglContext* context_;
    GlTargetCache targets_;
    GlMeshCache meshes_;
    GlTextureCache textures_{targets_};
    GlyphAtlas atlas_;
    GlSceneRenderer scene_{meshes_, textures_, atlas_};
    GlUiRenderer ui_{textures_, atlas_};
    GlOutlinePass outlines_{meshes_};
    Vector2Int windowSize_{0, 0};
    long long frames_ = 0;
    long long triangles_ = 0;
};

} // namespace engine::gl
