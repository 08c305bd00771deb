/*
 * Walks the laid-out lines downwards from the placement's top, asking the atlas for the glyphs and
 * emitting quads in text units with their uvs. Those uvs fit the atlas layout at the moment they
 * are taken, so a caller has to compare layoutVersion around the call.
 */
#include "engine/gl/TextQuads.h"

#include <algorithm>

#include "engine/gl/GlyphAtlas.h"

namespace engine::gl {

void TextQuads::Build(const ui::TextLayout& layout, const ui::Font& font, GlyphAtlas& atlas, const Placement& placement,
                      std::vector<GlyphQuad>& out) {
    const float scale = std::max(placement.rasterScale, 1e-4f);
    float top = placement.top;
    for (const ui::TextLine& line : layout.lines) {
        // With bottom at -9, a line ending at -9.5 stays and one ending at -10 stops the loop.
        if (placement.bottom && top - line.height < *placement.bottom - 0.5f) break;
        float largest = 0.0f;
        for (const ui::PlacedGlyph& placed : line.glyphs) largest = std::max(largest, placed.ch.size);
        const float baseline = top - font.Ascent(largest);
        const float left = placement.lineLeft(line);
        for (const ui::PlacedGlyph& placed : line.glyphs) {
            const Glyph* glyph = atlas.Get(font, placed.ch.codePoint, placed.ch.size * scale);
            if (!glyph || glyph->atlasRect.width <= 0) continue;
            // Bitmap measures are in atlas pixels: at scale 2 a glyph 32 pixels wide becomes 16
            // units wide.
            out.push_back({Rect(left + placed.x + glyph->left / scale, baseline + glyph->bottom / scale,
                                glyph->width / scale, glyph->height / scale),
                           atlas.Uv(*glyph), placed.ch.color, placed.ch.index});
        }
        top -= line.height;
    }
}

} // namespace engine::gl
