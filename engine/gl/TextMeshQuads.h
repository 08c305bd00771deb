#pragma once

namespace engine {
class Mesh;
class TextMesh;
} // namespace engine

namespace engine::gl {

class GlyphAtlas;

// The glyph quads of a 3D text mesh in its object's space: lines laid out at the font size in
// pixels, scaled to characterSize / 10 units per pixel, the anchor being the point of the text
// block at the object's origin.
class TextMeshQuads {
public:
    // Fills `mesh` with the quads (uvs into the atlas, the glyphs' colours); false when the text
    // draws nothing.
    static bool Build(const TextMesh& text, GlyphAtlas& atlas, Mesh& mesh);
};

} // namespace engine::gl
