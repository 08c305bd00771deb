#pragma once

#include <vector>

#include "engine/gl/TextQuads.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Material;
class Texture2D;
} // namespace engine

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

// The extra channels of one UI vertex, for canvases that ask for them (zero where not asked).
struct UiVertexExtra {
    Vector2 uv1{0.0f};
    Vector2 uv2{0.0f};
    Vector2 uv3{0.0f};
    Vector3 normal{0.0f};
    Vector4 tangent{0.0f};
};

// The triangles of one graphic, with the texture they sample (none: plain colour) and its
// material (none: the default UI material).
struct UiMesh {
    std::vector<UiVertex> vertices;    // three per triangle
    std::vector<UiVertexExtra> extras; // one per vertex when the canvas has extra channels, else empty
    const Texture2D* texture = nullptr;
    const Material* material = nullptr;
};

// Turns UI widgets into triangles in their canvas's world space: images (simple, sliced,
// tiled, filled horizontally, vertically or radially), raw images and text from the glyph
// atlas. Colours carry the alpha of the canvas groups above. The mesh is made in the
// graphic's local space, rewritten by the graphic's own last step and then by the mesh
// modifiers on its object in component order, and carried to world space; normals and
// tangents go through the graphic's transform relative to its root canvas.
class UiMesher {
public:
    explicit UiMesher(GlyphAtlas& atlas) : atlas_(atlas) {}

    // False for a graphic that draws nothing.
    bool Build(ui::Graphic& graphic, UiMesh& out);

private:
    void Populate(const ui::Graphic& graphic, UiMesh& out);
    void BuildImage(const ui::Image& image, UiMesh& out);
    void BuildRawImage(const ui::RawImage& image);
    void BuildText(const ui::Text& text, UiMesh& out);
    void Modify(ui::Graphic& graphic);
    void ToWorld(const ui::Graphic& graphic, UiMesh& out) const;

    GlyphAtlas& atlas_;
    std::vector<GlyphQuad> quads_;
    ui::VertexHelper local_;
};

} // namespace engine::gl
