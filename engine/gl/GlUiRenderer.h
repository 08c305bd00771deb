#pragma once

#include <cstdint>

#include <epoxy/gl.h>

#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiDrawList.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace engine::ui {
class Canvas;
}

namespace engine::gl {

// Draws canvases into the bound framebuffer in the UI's drawing order, each graphic
// clipped by the enabled masks above it (a mask that hides its graphic only clips):
// axis-aligned masks of overlay canvases by scissor, the others exactly by stencil.
// Consecutive graphics of one canvas with the same texture, material and clip go in one
// call; the pass's vertices are uploaded once. A material picks the program: the default,
// outlined text (with the canvas's extra channels), grey, or blurred.
// Overlay canvases, and camera canvases whose camera is missing or off, cover the screen.
// A camera's canvases lie on the plane at their plane distance in front of it (a canvas
// pixel shows on that pixel of the camera's target); world-space canvases are drawn by
// every camera that sees their layer; both are depth-tested against the camera's scene.
class GlUiRenderer {
public:
    GlUiRenderer(GlTextureCache& textures, GlyphAtlas& atlas);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Both return the triangles drawn.
    long long DrawOverlay(const Vector2Int& screenSize);
    // Runs after the camera drew its scene into the bound framebuffer and viewport.
    long long DrawForCamera(const Camera& camera);
    // The textures the immediate GUI pass drew this frame, over everything, in their order.
    long long DrawGui(const Vector2Int& screenSize);

private:
    using Batch = UiDrawList::Batch;
    struct Program {
        Program(const char* vertex, const char* fragment);
        GlProgram gl;
        GLint matrix = -1;
        GLint texture = -1;
        GLint texel = -1;
        GLint radius = -1;
    };

    long long DrawCanvases(const UiDrawList::CanvasMatrix& matrixOf, bool scissorAllowed);
    // Puts the draw list's arrays in the buffers unless they already hold this version of them.
    void Upload();
    void Begin();
    void End();
    void Draw(const Batch& batch);
    Program& ProgramFor(const Batch& batch);
    void Use(Program& program, const Batch& batch);
    void PointExtras(const Batch& batch) const;
    void ApplyClip(const Batch& batch);
    void BuildStencil(const Batch& batch);

    GlTextureCache& textures_;
    GlyphAtlas& atlas_;
    UiDrawList list_{atlas_};
    Program default_;
    Program outline_;
    Program gray_;
    Program blur_;
    Program* current_ = nullptr;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    // Draws batches with extra channels: the vertex buffer and the extras buffer, pointed at
    // the batch's first entries.
    GLuint extrasArray_ = 0;
    GLuint extrasBuffer_ = 0;
    std::uint64_t uploaded_ = 0; // the draw list's version the buffers hold; 0: another's vertices
};

} // namespace engine::gl
