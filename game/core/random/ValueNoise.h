#pragma once

#include <cstdint>

namespace Game {

// Two-dimensional lattice value noise from an integer hash, bilinear between lattice points.
class ValueNoise {
public:
    static float Sample(float x, float y);
    static float LatticeValue(int32_t x, int32_t y);
};

} // namespace Game
