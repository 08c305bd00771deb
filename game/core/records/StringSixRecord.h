/*
 * Holds a fixed array of six strings, empty after construction.
 */
#pragma once

#include <array>
#include <string>

namespace Game {

struct StringSixRecord {
    std::array<std::string, 6> texts;
};

} // namespace Game
