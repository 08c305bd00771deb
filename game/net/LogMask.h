#pragma once

#include <string>
#include <string_view>

namespace Game {

// Log forms of secrets (tokens, device ids, request bodies): never the text itself.
class LogMask {
public:
    // "<n chars>" with the text's length in bytes; "<empty>" for an empty text.
    static std::string Secret(std::string_view text);
};

} // namespace Game
