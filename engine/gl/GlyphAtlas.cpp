/*
 * Packs rasterised glyphs into one texture, left to right in rows that stack upwards, and
 * remembers them by font, code point and rounded pixel size. Get looks a glyph up or else
 * rasterises it, reserves room with Place and writes its pixels. Place may enlarge the texture
 * through Grow or empty it through Clear, so uvs must be taken again when layoutVersion changes,
 * and a glyph pointer lasts until the next restart.
 */
#include "engine/gl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine::gl {

namespace {
constexpr int kPadding = 1;
constexpr int kWhiteBlock = 4; // opaque white texels for plain-colour UI, sampled at the centre
} // namespace

GlyphAtlas::GlyphAtlas() : texture_(kSize, kSize) {
    texture_.name = "Glyph Atlas";
    Clear();
}
GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear() {
    ++generation_;
    glyphs_.clear();
    texture_.Reinitialize(kSize, kSize);
    // Transparent texels are white too, so filtering at a glyph's edge changes alpha without
    // darkening the colour.
    texture_.Fill(Color(1, 1, 1, 0));
    ++layoutVersion_;
    penX_ = penY_ = rowHeight_ = 0;
    int x = 0, y = 0;
    // The pen is at zero and the texture one page high, so this call cannot lead back into Clear.
    Place(kWhiteBlock, kWhiteBlock, x, y);
    for (int row = 0; row < kWhiteBlock; ++row)
        for (int column = 0; column < kWhiteBlock; ++column) texture_.SetPixel(x + column, y + row, Color::white());
    whitePixel_ = Vector2(static_cast<float>(x) + kWhiteBlock * 0.5f, static_cast<float>(y) + kWhiteBlock * 0.5f);
    changed_ = true;
}

// One more page on top; the rows below keep their pixels.
void GlyphAtlas::Grow() {
    std::vector<Color32> pixels = texture_.GetPixels32();
    pixels.resize(pixels.size() + static_cast<std::size_t>(kSize) * kSize, Color32{255, 255, 255, 0});
    texture_.Reinitialize(kSize, texture_.height() + kSize);
    texture_.SetPixels32(pixels);
    ++layoutVersion_;
    changed_ = true;
}

Vector2 GlyphAtlas::whiteUv() const {
    return whitePixel_ / Vector2(static_cast<float>(texture_.width()), static_cast<float>(texture_.height()));
}

Rect GlyphAtlas::Uv(const Glyph& glyph) const {
    const float u = 1.0f / static_cast<float>(texture_.width()), v = 1.0f / static_cast<float>(texture_.height());
    const Rect& a = glyph.atlasRect;
    return {a.x * u, a.y * v, a.width * u, a.height * v};
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (penX_ + width + kPadding > kSize) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    // One more page is enough: height plus padding is at most kSize here, and penY_ never exceeds
    // the texture's height.
    if (penY_ + height + kPadding > texture_.height()) {
        if (pages() < kMaxPages)
            Grow();
        else
            Clear();
    }
    x = penX_;
    y = penY_;
    penX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height + kPadding);
    return true;
}

const Glyph* GlyphAtlas::Get(const ui::Font& font, char32_t codePoint, float pixelSize) {
    const ui::Font& owner = font.GlyphFont(codePoint);
    const int size = static_cast<int>(std::lround(pixelSize));
    const auto key = std::make_tuple(static_cast<const void*>(&owner), codePoint, size);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    if (size <= 0) return nullptr;

    const ui::Font::GlyphBitmap bitmap = owner.RasterizeGlyph(codePoint, static_cast<float>(size));
    const int width = bitmap.width, height = bitmap.height;
    Glyph glyph{{},
                static_cast<float>(bitmap.left),
                static_cast<float>(bitmap.bottom),
                static_cast<float>(width),
                static_cast<float>(height)};
    int ax = 0, ay = 0;
    // A blank glyph, or one too large for a page, keeps an empty atlasRect but is still stored, so
    // it isn't rasterised again on every request.
    if (width > 0 && height > 0 && Place(width, height, ax, ay)) {
        // Bitmap rows run downwards; texture rows upwards.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                texture_.SetPixel(ax + column, ay + height - 1 - row,
                                  Color(1, 1, 1, bitmap.coverage[static_cast<size_t>(row * width + column)] / 255.0f));
        glyph.atlasRect =
            Rect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(width), static_cast<float>(height));
        changed_ = true;
    }
    // Stored only after Place, which may clear the map; an entry made earlier would be lost. Later
    // insertions leave map entries where they are, so the pointer holds until Clear.
    return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

} // namespace engine::gl
