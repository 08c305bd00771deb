#pragma once

#include <cstdint>

namespace Game {

class HashCombiner {
public:
    // ((h1 rotated left by 5) + h1) XOR h2, with 32-bit wrap-around.
    static int32_t Combine(int32_t h1, int32_t h2);
};

} // namespace Game
