/*
 * Loads a font file through stb_truetype and answers glyph, metric and bitmap queries. Owner first
 * resolves a character along the fallback chain, and the font it finds supplies the index, advance
 * and pixels; line metrics come from the font that was asked. Glyph indices and advances are
 * cached on first use.
 */
#include "engine/ui/Font.h"
#include "brickyard/ContentDir.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::ui {

struct Font::Info {
    stbtt_fontinfo font{};
};

// Defined here, where Info is a complete type that unique_ptr can delete.
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFile(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->name_ = name;
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->info_ = std::make_unique<Info>();
    // stbtt_fontinfo keeps a pointer into these bytes, so data_ must stay unchanged as long as
    // info_ is used.
    const unsigned char* bytes = font->data_.data();
    int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    if (font->data_.empty() || offset < 0 || !stbtt_InitFont(&font->info_->font, bytes, offset)) return nullptr;
    stbtt_GetFontVMetrics(&font->info_->font, &font->ascent_, &font->descent_, &font->lineGap_);
    // Scale for an em of one pixel; Scale multiplies it by the size.
    font->emScale_ = stbtt_ScaleForMappingEmToPixels(&font->info_->font, 1.0f);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Built once, on first use; a null result from a missing main font is kept too. Characters are
    // tried in DejaVuSans, then DroidSansFallbackFull, then NanumSquareR.
    static std::shared_ptr<Font> font = [] {
        const std::string dir = std::string(BRICKYARD_CONTENT_DIR) + "/Resources/Fonts/";
        auto main = LoadFile(dir + "DejaVuSans.ttf", "DejaVuSans");
        auto cjk = LoadFile(dir + "DroidSansFallbackFull.ttf", "DroidSansFallbackFull");
        if (cjk) cjk->SetFallback(LoadFile(dir + "NanumSquareR.ttf", "NanumSquareR")); // Hangul
        if (main) main->SetFallback(cjk);
        return main;
    }();
    return font;
}

int Font::GlyphIndex(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second;
    int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codePoint));
    // Index 0, for a missing glyph, is cached too, which spares a second search.
    glyphs_.emplace(codePoint, index);
    return index;
}

bool Font::HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

const Font* Font::Owner(char32_t codePoint) const {
    for (const Font* font = this; font; font = font->fallback_.get())
        if (font->HasGlyph(codePoint)) return font;
    // No font has the character, so this one supplies its missing-glyph shape, index 0.
    return this;
}

float Font::Scale(float size) const { return size * emScale_; }

float Font::Advance(char32_t codePoint, float size) const {
    const Font* owner = Owner(codePoint);
    auto it = owner->advances_.find(codePoint);
    if (it == owner->advances_.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&owner->info_->font, owner->GlyphIndex(codePoint), &advance, &bearing);
        // Cached in font units, so one entry serves every size: 1024 units in a 2048-unit em at
        // size 20 give 10 pixels.
        it = owner->advances_.emplace(codePoint, advance).first;
    }
    return static_cast<float>(it->second) * owner->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    const Font* owner = Owner(left);
    // Glyph indices of two fonts cannot be paired in one kerning table.
    if (owner != Owner(right)) return 0.0f;
    int kern = stbtt_GetGlyphKernAdvance(&owner->info_->font, owner->GlyphIndex(left), owner->GlyphIndex(right));
    return static_cast<float>(kern) * owner->Scale(size);
}

Font::GlyphBitmap Font::RasterizeGlyph(char32_t codePoint, float pixelSize) const {
    const Font* owner = Owner(codePoint);
    GlyphBitmap glyph;
    glyph.font = owner;
    glyph.advance = Advance(codePoint, pixelSize);
    if (pixelSize <= 0.0f) return glyph;
    const stbtt_fontinfo* info = &owner->info_->font;
    const float scale = owner->Scale(pixelSize);
    const int index = owner->GlyphIndex(codePoint);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info, index, scale, scale, &x0, &y0, &x1, &y1);
    // A space has an empty box and returns with its advance but no pixels.
    if (x1 <= x0 || y1 <= y0) return glyph;
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.left = x0;
    // The box runs y downwards from the baseline: y0 -12 and y1 3 give height 15 and bottom -3.
    glyph.bottom = -y1;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    stbtt_MakeGlyphBitmap(info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width, scale, scale, index);
    return glyph;
}

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(descent_) * Scale(size); }
// Descent is normally negative, so subtracting it adds: ascent 1900, descent -500 and gap 100 make
// 2500 units.
float Font::LineHeight(float size) const { return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size); }

} // namespace engine::ui
