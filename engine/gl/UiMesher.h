#pragma once

#include <vector>

#include "engine/gl/TextQuads.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {
class Graphic;
class Image;
class RawImage;
class Text;
} // namespace engine::ui

namespace engine::gl {

class GlyphAtlas;

// One UI vertex in the canvas's world space: screen pixels (lower-left origin) for
// screen-space canvases.
struct UiVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

// The triangles of one graphic, with the texture they sample (none: plain colour).
struct UiMesh {
    std::vector<UiVertex> vertices; // three per triangle
    const Texture2D* texture = nullptr;
};

// Turns UI widgets into triangles in their canvas's world space: images (simple, sliced,
// tiled, filled horizontally, vertically or radially), raw images and text from the glyph
// atlas. Colours carry the alpha of the canvas groups above.
class UiMesher {
public:
    explicit UiMesher(GlyphAtlas& atlas) : atlas_(atlas) {}

    // False for a graphic that draws nothing.
    bool Build(const ui::Graphic& graphic, UiMesh& out);

private:
    void BuildImage(const ui::Image& image, UiMesh& out) const;
    void BuildRawImage(const ui::RawImage& image, UiMesh& out) const;
    void BuildText(const ui::Text& text, UiMesh& out);

    GlyphAtlas& atlas_;
    std::vector<GlyphQuad> quads_;
};

} // namespace engine::gl
