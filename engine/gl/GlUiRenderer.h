#pragma once

#include <epoxy/gl.h>

#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiMesher.h"
#include "engine/math/Vector.h"

namespace engine::gl {

// Draws the screen-space canvases over the bound framebuffer in the UI's drawing order:
// each graphic clipped to the rects of the enabled masks above it (a mask that hides its
// graphic only clips), consecutive graphics with the same texture and clip in one call.
class GlUiRenderer {
public:
    explicit GlUiRenderer(GlTextureCache& textures);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Returns the triangles drawn.
    long long Draw(const Vector2Int& screenSize);

private:
    struct Batch {
        const Texture2D* texture = nullptr;
        Rect clip;
        bool clipped = false;
        std::vector<UiVertex> vertices;
    };
    void Flush(Batch& batch);

    GlTextureCache& textures_;
    GlyphAtlas atlas_;
    UiMesher mesher_{atlas_};
    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

} // namespace engine::gl
