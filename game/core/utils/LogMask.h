#pragma once

#include <string>
#include <string_view>

namespace Game {

// Log forms of secrets (tokens, device ids, request bodies): never the text itself.
class LogMask {
public:
    // "<n chars>" with the text's length in bytes; "<empty>" for an empty text.
    static std::string Secret(std::string_view text);
    // The first 200 bytes of an outside text for a log line, control bytes escaped ("\n",
    // "\x01"), with "... (<n> bytes)" when it was longer.
    static std::string Excerpt(std::string_view text);
};

} // namespace Game
