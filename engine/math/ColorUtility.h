#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// HTML colour texts: #RGB, #RGBA, #RRGGBB, #RRGGBBAA and the colour names red, cyan, blue,
// darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, gray, black, orange,
// brown, maroon, green, olive, navy, teal, aqua and magenta (any case).
class ColorUtility {
public:
    // Sets `color` and returns true when the text is one of the forms above.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Eight upper-case hex digits RRGGBBAA.
    static std::string ToHtmlStringRGBA(const Color& color);
};

} // namespace engine
