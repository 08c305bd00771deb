/*
 * Turns a 3D text into a mesh: the text is laid out, its block is shifted by the anchor, TextQuads
 * turns the glyphs into quads in pixels, and those are scaled to object units. Each false return
 * comes before the mesh is touched, so its previous contents stay.
 */
#include "engine/gl/TextMeshQuads.h"

#include <cstdint>
#include <vector>

#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/TextQuads.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Font.h"

namespace engine::gl {

bool TextMeshQuads::Build(const TextMesh& text, GlyphAtlas& atlas, Mesh& mesh) {
    const std::shared_ptr<ui::Font> font = text.font ? text.font : ui::Font::Default();
    if (!font || text.text.empty() || text.fontSize <= 0) return false;
    ui::TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = static_cast<float>(text.fontSize);
    settings.lineSpacing = text.lineSpacing;
    settings.richText = text.richText;
    settings.color = text.color;
    settings.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    const ui::TextLayout layout = ui::TextGenerator::Generate(text.text, settings);
    // The anchor's value counts along a row of three first: value 4 is column 1, row 1, so a 100
    // by 40 block starts at left -50 and top 20.
    const int anchor = static_cast<int>(text.anchor);
    const float left = -layout.width * static_cast<float>(anchor % 3) * 0.5f;
    const float top = layout.height * static_cast<float>(anchor / 3) * 0.5f;
    static constexpr ui::TextAnchor kAlignments[] = {ui::TextAnchor::UpperLeft, ui::TextAnchor::UpperCenter,
                                                     ui::TextAnchor::UpperRight};
    const ui::TextAnchor alignment = kAlignments[static_cast<int>(text.alignment)];
    TextQuads::Placement placement;
    placement.top = top;
    placement.lineLeft = [&](const ui::TextLine& line) {
        return left + ui::TextGenerator::LineOffset(line, layout.width, alignment);
    };
    std::vector<GlyphQuad> glyphs;
    const int atlasLayout = atlas.layoutVersion();
    TextQuads::Build(layout, *font, atlas, placement, glyphs);
    // After a growth the second pass finds the glyphs cached and only takes new uvs; after a
    // restart it may have to rasterise some again.
    if (atlas.layoutVersion() != atlasLayout) { // glyphs placed before the atlas grew took uvs of its old size
        glyphs.clear();
        TextQuads::Build(layout, *font, atlas, placement, glyphs);
    }
    if (glyphs.empty()) return false;

    const float unit = text.characterSize / 10.0f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    // The four corners go clockwise from the bottom left, with uvs in the same order; the second
    // glyph starts at vertex 4 and gets triangles 4, 5, 6 and 4, 6, 7.
    for (const GlyphQuad& glyph : glyphs) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Rect& r = glyph.local;
        for (const Vector2& corner : {r.min(), Vector2(r.x, r.yMax()), r.max(), Vector2(r.xMax(), r.y)})
            vertices.emplace_back(corner * unit, 0.0f);
        const Rect& uv = glyph.uv;
        uvs.insert(uvs.end(), {uv.min(), Vector2(uv.x, uv.yMax()), uv.max(), Vector2(uv.xMax(), uv.y)});
        colors.insert(colors.end(), 4, glyph.color);
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetUVs(std::move(uvs));
    mesh.SetColors(colors);
    mesh.SetTriangles(std::move(triangles));
    return true;
}

} // namespace engine::gl
