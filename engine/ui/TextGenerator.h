#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode {
    Wrap,
    Overflow
};
enum class VerticalWrapMode {
    Truncate,
    Overflow
};

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    float fontSize = 14.0f;
    float lineSpacing = 1.0f;
    bool richText = true;
    Color color = Color::white();
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float width = 0.0f; // wrapping width; ignored with Overflow
};

struct PlacedGlyph {
    StyledChar ch;
    float x = 0.0f; // from the line's start
    float advance = 0.0f;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;  // trailing spaces excluded
    float height = 0.0f; // line height of its largest size, times the line spacing
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;  // widest line
    float height = 0.0f; // sum of line heights
};

// Breaks styled text into lines: explicit line breaks, then word wrapping at
// spaces (and between CJK characters) when a line would exceed the width; a
// word wider than the width is broken between characters.
class TextGenerator {
public:
    static TextLayout Generate(std::string_view utf8, const TextGenerationSettings& settings);
    // Offset of a line inside a box of the given width for an alignment.
    static float LineOffset(const TextLine& line, float boxWidth, TextAnchor alignment);
};

} // namespace engine::ui
