/*
 * Makes a chance grow with each failed attempt while keeping the requested average rate. Roll and
 * MaxAttempts get their step from ConstantFor, which searches for it by testing candidates with
 * RateOf.
 */
#include "game/core/random/PseudoRandomChance.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Game {

double PseudoRandomChance::RateOf(double constant) {
    const int32_t maxAttempts = static_cast<int32_t>(std::ceil(1.0 / constant));
    double expectedAttempts = 0.0;
    double successSoFar = 0.0;
    for (int32_t n = 1; n <= maxAttempts; ++n) {
        // The chance of a first success on attempt n. For constant 0.5 these are 0.5 and 0.5, so
        // 1.5 attempts are expected and the rate is about 0.667.
        const double pn = std::min(1.0, n * constant) * (1.0 - successSoFar);
        successSoFar += pn;
        expectedAttempts += n * pn;
    }
    return 1.0 / expectedAttempts;
}

// Bisects between 0 and the probability, since the rate rises with the constant, until two
// successive rates agree within the tolerance. The probability must be above zero.
double PseudoRandomChance::ConstantFor(double probability) {
    double lo = 0.0;
    double hi = probability;
    double previous = 1.0;
    for (;;) {
        const double mid = (lo + hi) / 2.0;
        const double rate = RateOf(mid);
        if (probability < rate)
            hi = mid;
        else
            lo = mid;
        if (std::abs(rate - previous) <= tolerance) return mid;
        previous = rate;
    }
}

bool PseudoRandomChance::Roll(int32_t attempt, float probability) {
    if (probability <= 0.0f) return false;
    const double constant = ConstantFor(probability);
    const double r = engine::Random::Range(1, 10000) / 10000.0;
    // Attempts count from 1; once constant * attempt reaches 1, success is certain.
    return r <= constant * attempt;
}

int32_t PseudoRandomChance::MaxAttempts(float probability) {
    const double constant = ConstantFor(probability);
    int32_t n = 1;
    while (constant * n < 1.0) ++n;
    return n;
}

} // namespace Game
