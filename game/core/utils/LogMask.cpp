/*
 * Reduces text to what a log line may hold: either just its byte count, or a bounded excerpt that
 * stays on one line.
 */
#include "game/core/utils/LogMask.h"

#include <cstdio>

namespace Game {

std::string LogMask::Secret(std::string_view text) {
    if (text.empty()) return "<empty>";
    return "<" + std::to_string(text.size()) + " chars>";
}

std::string LogMask::Excerpt(std::string_view text) {
    constexpr std::size_t kShown = 200;
    std::string shown;
    for (const char c : text.substr(0, kShown)) {
        // Where plain char is signed, a UTF-8 byte such as 0xE4 would be negative and pass the
        // below-0x20 test, so the comparison uses the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else
            shown += c;
    }
    if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

} // namespace Game
