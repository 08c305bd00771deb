/*
 * Breaks styled characters into positioned lines. Generate parses the text and feeds each
 * character to a LineBuilder, which fills one line until a line break or the wrapping width closes
 * it and adds its size to the layout. The final Finish is required, since the last line has
 * nothing else to close it. LineOffset is separate: it aligns a finished line inside a box.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

namespace engine::ui {
namespace {

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Holds the line being filled. cursor_ is where the next glyph starts before kerning, and breakAt_
// is how many glyphs stay if the line wraps, 0 meaning no break opportunity yet. Settings and
// layout are held by reference and must outlive the builder.
class LineBuilder {
public:
    LineBuilder(const TextGenerationSettings& settings, TextLayout& layout) : settings_(settings), layout_(layout) {}

    void Add(const StyledChar& ch) {
        if (ch.codePoint == U'\r') return;
        if (ch.codePoint == U'\n') {
            Finish(ch.size);
            return;
        }
        float advance = settings_.font->Advance(ch.codePoint, ch.size);
        float x = cursor_;
        if (!line_.glyphs.empty())
            x += settings_.font->Kerning(line_.glyphs.back().ch.codePoint, ch.codePoint, ch.size);
        bool wraps = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        // Spaces may run past the width without wrapping, and a line's first glyph is accepted
        // however wide it is, so no wrap leaves an empty line behind. With a width of 50, a glyph
        // of advance 10 at x = 45 wraps. The small tolerance absorbs float rounding.
        if (wraps && !IsSpace(ch.codePoint) && !line_.glyphs.empty() && x + advance > settings_.width + 0.001f) {
            Wrap(ch.size);
            // Wrap may have carried glyphs over, so the position has to be read again.
            x = cursor_;
        }
        // A break before this character: set ahead of push_back so that the count leaves the
        // character out. The check after push_back allows a break behind it.
        if (BreaksAnywhere(ch.codePoint) && !line_.glyphs.empty()) breakAt_ = line_.glyphs.size();
        line_.glyphs.push_back({ch, x, advance});
        cursor_ = x + advance;
        if (IsSpace(ch.codePoint) || BreaksAnywhere(ch.codePoint)) breakAt_ = line_.glyphs.size();
    }

    void Finish(float emptySize) {
        TextLine line = std::move(line_);
        line_ = TextLine();
        Close(line, emptySize);
        layout_.lines.push_back(std::move(line));
        cursor_ = 0.0f;
        breakAt_ = 0;
    }

private:
    // Moves the glyphs after the last break opportunity to a new line.
    void Wrap(float size) {
        // In "ab cd" with d overflowing, breakAt_ is 3: "ab " stays and c moves down. Without a
        // break opportunity the whole line stays and the word is split at the incoming glyph.
        size_t split = breakAt_ > 0 ? breakAt_ : line_.glyphs.size();
        std::vector<PlacedGlyph> rest(line_.glyphs.begin() + static_cast<long>(split), line_.glyphs.end());
        line_.glyphs.resize(split);
        Finish(size);
        for (const auto& glyph : rest) {
            if (line_.glyphs.empty() && IsSpace(glyph.ch.codePoint)) continue;
            float x = cursor_;
            line_.glyphs.push_back({glyph.ch, x, glyph.advance});
            cursor_ = x + glyph.advance;
            if (IsSpace(glyph.ch.codePoint) || BreaksAnywhere(glyph.ch.codePoint)) breakAt_ = line_.glyphs.size();
        }
    }

    void Close(TextLine& line, float emptySize) {
        // An empty line has no glyph to take a height from, so the caller's size stands in.
        float maxSize = line.glyphs.empty() ? emptySize : 0.0f;
        float width = 0.0f;
        for (const auto& glyph : line.glyphs) {
            maxSize = std::max(maxSize, glyph.ch.size);
            // Only visible glyphs extend the width. With advances of 10 and no kerning, "a b "
            // measures 30 while the cursor stands at 40.
            if (!IsSpace(glyph.ch.codePoint)) width = glyph.x + glyph.advance;
        }
        line.width = width;
        line.height = settings_.font->LineHeight(maxSize) * settings_.lineSpacing;
        layout_.width = std::max(layout_.width, width);
        layout_.height += line.height;
    }

    const TextGenerationSettings& settings_;
    TextLayout& layout_;
    TextLine line_;
    float cursor_ = 0.0f;
    size_t breakAt_ = 0;
};

} // namespace

TextLayout TextGenerator::Generate(std::string_view utf8, const TextGenerationSettings& settings) {
    TextLayout layout;
    if (!settings.font || utf8.empty()) return layout;
    LineBuilder builder(settings, layout);
    auto chars = RichText::Parse(utf8, settings.fontSize, settings.color, settings.richText);
    for (const auto& ch : chars) builder.Add(ch);
    // Text ending in a line break gets an empty last line, as tall as the break character's size.
    builder.Finish(chars.empty() ? settings.fontSize : chars.back().size);
    return layout;
}

float TextGenerator::LineOffset(const TextLine& line, float boxWidth, TextAnchor alignment) {
    switch (alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        // Negative for a line wider than the box: 120 in 100 gives -10, spilling equally on both
        // sides.
        return (boxWidth - line.width) * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return boxWidth - line.width;
    default:
        return 0.0f;
    }
}

} // namespace engine::ui
