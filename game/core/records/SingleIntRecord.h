/*
 * Holds one 32-bit integer, zero until it is set.
 */
#pragma once

#include <cstdint>

namespace Game {

struct SingleIntRecord {
    std::int32_t value = 0;
};

} // namespace Game
