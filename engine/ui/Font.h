#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {

// A TrueType font read with stb_truetype. Metrics are in pixels for a given
// font size (pixels per em). A glyph missing from this font is looked up in
// its fallback chain.
class Font {
public:
    // Side in pixels of the square texture glyphs are drawn from.
    static constexpr int kAtlasSize = 1024;

    // A glyph's coverage at a pixel size: `height` rows of `width` bytes, top row first.
    struct GlyphBitmap {
        const Font* font = nullptr; // the font of the chain that drew it
        int width = 0;
        int height = 0;
        int left = 0;   // from the pen position to the bitmap's left edge
        int bottom = 0; // from the baseline up to the bitmap's lower edge
        float advance = 0.0f;
        std::vector<unsigned char> coverage;
    };

    // Loads a .ttf file; none when the file cannot be read or parsed.
    static std::shared_ptr<Font> LoadFile(const std::string& path, const std::string& name);
    // The shipped default: DejaVu Sans with the CJK fallback and a Hangul font behind it.
    static std::shared_ptr<Font> Default();

    const std::string& name() const { return name_; }
    void SetFallback(std::shared_ptr<Font> fallback) { fallback_ = std::move(fallback); }
    const std::shared_ptr<Font>& fallback() const { return fallback_; }

    bool HasGlyph(char32_t codePoint) const;
    // Horizontal advance of a code point at the given size, from this font or
    // the first fallback that has it (this font's missing-glyph box otherwise).
    float Advance(char32_t codePoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    float Ascent(float size) const;
    float Descent(float size) const;    // negative: below the baseline
    float LineHeight(float size) const; // ascent - descent + line gap
    // This font or the first of its fallbacks that has the code point (this one when none has).
    const Font& GlyphFont(char32_t codePoint) const { return *Owner(codePoint); }
    // Rasterises a code point with the font that has it; empty for blanks or a size of 0.
    GlyphBitmap RasterizeGlyph(char32_t codePoint, float pixelSize) const;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    Font() = default;
    struct Info;
    const Font* Owner(char32_t codePoint) const;
    float Scale(float size) const;
    int GlyphIndex(char32_t codePoint) const;

    std::string name_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Info> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    float emScale_ = 0.0f; // pixels per font unit at size 1
    std::shared_ptr<Font> fallback_;
    mutable std::unordered_map<char32_t, int> glyphs_;
    mutable std::unordered_map<char32_t, int> advances_;
};

} // namespace engine::ui
