/*
 * Wraps a 64-bit Mersenne Twister as integer ranges and doubles. The default constructor takes its
 * seed from nextSeed, which prefers the replaceable source kept in one function-local static, and
 * the integer overloads all end in the two-argument Next.
 */
#include "engine/core/SystemRandom.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

SystemRandom::SeedSource& seedSource() {
    static SystemRandom::SeedSource source;
    return source;
}

int nextSeed() {
    if (seedSource()) return seedSource()();
    return static_cast<int>(std::random_device{}());
}

} // namespace

SystemRandom::SystemRandom() : SystemRandom(nextSeed()) {}

// The step through uint32_t stops sign extension: seed -1 becomes 4294967295, not 2^64 - 1.
SystemRandom::SystemRandom(int seed) : generator_(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))) {}

int SystemRandom::Next() { return Next(0, INT_MAX); }

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive < 0)
        throw std::out_of_range("SystemRandom::Next: maxValue must be non-negative, got " +
                                std::to_string(maxExclusive));
    return Next(0, maxExclusive);
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive)
        throw std::out_of_range("SystemRandom::Next: minValue " + std::to_string(minInclusive) +
                                " is greater than maxValue " + std::to_string(maxExclusive));
    if (minInclusive == maxExclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Next(0, 1) draws from [0, 0]. It works
    // in 64 bits, so no int range overflows it.
    std::uniform_int_distribution<std::int64_t> distribution(minInclusive, std::int64_t{maxExclusive} - 1);
    return static_cast<int>(distribution(generator_));
}

double SystemRandom::NextDouble() {
    // 53 random bits: every double of the form k / 2^53.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void SystemRandom::SetSeedSource(SeedSource source) { seedSource() = std::move(source); }

} // namespace engine
