/*
 * Groups three 32-bit integers that start at zero.
 */
#pragma once

#include <cstdint>

namespace Game {

struct IntTripleRecord {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
};

} // namespace Game
