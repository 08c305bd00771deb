#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine::ui {
class Font;
}

namespace engine::gl {

// A rasterised glyph in the atlas: its pixel rect there and its box relative to the pen
// position on the baseline (x right, y up).
struct Glyph {
    Rect atlasRect;
    float left = 0.0f;
    float bottom = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Glyphs rasterised by their fonts packed in rows into one texture: white with the
// coverage as alpha. A glyph missing from a font is taken from the first font of its
// fallback chain that has it. The texture is kSize wide and grows by pages of kSize rows
// as glyphs fill it, keeping every glyph where it is; only a full kMaxPages pages start
// again empty. A small block of opaque white lets plain-colour UI share the texture with text.
class GlyphAtlas {
public:
    static constexpr int kSize = ui::Font::kAtlasSize;
    static constexpr int kMaxPages = 8;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph* Get(const ui::Font& font, char32_t codePoint, float pixelSize);
    Texture2D& texture() { return texture_; }
    int pages() const { return texture_.height() / kSize; }
    // Where the texture is opaque white, in uv units.
    Vector2 whiteUv() const;
    // A glyph's rect in uv units of the texture as it is now.
    Rect Uv(const Glyph& glyph) const;
    // Counts the growths and restarts: uvs taken under another count are stale.
    int layoutVersion() const { return layoutVersion_; }
    // Pixels changed since the last call.
    bool TakeChanged();
    // Changes whenever the atlas starts again empty (glyph places made before are gone).
    std::uint64_t generation() const { return generation_; }

private:
    bool Place(int width, int height, int& x, int& y);
    void Clear();
    void Grow();

    Texture2D texture_;
    std::map<std::tuple<const void*, char32_t, int>, Glyph> glyphs_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    Vector2 whitePixel_{0.0f};
    int layoutVersion_ = 0;
    bool changed_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace engine::gl
