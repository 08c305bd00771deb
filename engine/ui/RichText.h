#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// One code point with the style the markup gives it.
struct StyledChar {
    char32_t codePoint = 0;
    float size = 0.0f;
    Color color;
    int index = 0; // UTF-16 position in the source text, tags included
};

// Decodes UTF-8 text and, when rich is set, applies <color=...>...</color> and
// <size=N>...</size> tags (nesting allowed). A tag that does not parse is
// kept as literal text; an unmatched closing tag too.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view utf8, float size, const Color& color, bool rich);
    // The text with every recognised tag removed.
    static std::string StripTags(std::string_view utf8);
    // #RRGGBB, #RRGGBBAA or a colour name (red, white, ...); false when neither.
    static bool ParseColor(std::string_view text, Color& color);
    static std::u32string DecodeUtf8(std::string_view utf8);
    static std::string EncodeUtf8(std::u32string_view text);
};

} // namespace engine::ui
