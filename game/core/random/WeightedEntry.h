#pragma once

#include <cstdint>

namespace Game {

// One entry of an odds table: the caller's code and its relative weight.
struct WeightedEntry {
    int32_t value = 0;
    int32_t weight = 0;
};

} // namespace Game
