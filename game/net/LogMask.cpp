/*
 * Describes a secret for the log by its byte length alone.
 */
#include "game/net/LogMask.h"

namespace Game {

std::string LogMask::Secret(std::string_view text) {
    if (text.empty())
        return "<empty>";
    return "<" + std::to_string(text.size()) + " chars>";
}

} // namespace Game
