#pragma once

#include <cstdint>

namespace Game {

// Pseudo-random distribution of a chance: the n-th attempt since the last success
// succeeds with n * c, with c chosen so that the long-run rate equals p.
class PseudoRandomChance {
public:
    static double ConstantFor(double probability);
    static double RateOf(double constant);
    static bool Roll(int32_t attempt, float probability);
    static int32_t MaxAttempts(float probability);

    static constexpr double tolerance = 1e-14;
};

} // namespace Game
