#pragma once

#include <functional>
#include <random>

namespace engine {

// An independent pseudo-random generator. Without a seed it takes one from the
// seed source, which tests may replace to make fresh generators repeatable.
class SystemRandom {
public:
    using SeedSource = std::function<int()>;

    SystemRandom();
    explicit SystemRandom(int seed);

    // [0, INT_MAX).
    int Next();
    // [0, maxExclusive); 0 when maxExclusive is 0. Throws std::out_of_range when negative.
    int Next(int maxExclusive);
    // [min, max); min when max == min. Throws std::out_of_range when max < min.
    int Next(int minInclusive, int maxExclusive);
    // [0, 1).
    double NextDouble();

    // An empty function restores seeds from the system's entropy.
    static void SetSeedSource(SeedSource source);

private:
    std::mt19937_64 generator_;
};

} // namespace engine
