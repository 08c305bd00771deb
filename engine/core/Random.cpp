/*
 * Draws integers, floats and points from one shared Mersenne Twister, seeded from the random
 * device on first use, unless a scripted source is set. Float ranges and circle points are built
 * on value(), so a value source steers them too, while integer ranges ask only the int source.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>

namespace engine {
namespace {

struct Shared {
    std::mt19937 generator{std::random_device{}()};
    Random::IntSource ints;
    Random::ValueSource values;
};

Shared& shared() {
    static Shared instance;
    return instance;
}

// Uniform in [low, high], both included.
int drawBetween(std::int64_t low, std::int64_t high) {
    std::uniform_int_distribution<std::int64_t> distribution(low, high);
    return static_cast<int>(distribution(shared().generator));
}

} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns before the int source is asked, so equal bounds use up no scripted draw.
    if (minInclusive == maxExclusive) return minInclusive;
    if (shared().ints) return shared().ints(minInclusive, maxExclusive);
    if (minInclusive < maxExclusive) return drawBetween(minInclusive, std::int64_t{maxExclusive} - 1);
    // Reversed bounds: Range(5, 2) draws from 3 to 5. The 64-bit sum cannot overflow.
    return drawBetween(std::int64_t{maxExclusive} + 1, minInclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float unit = value();
    // Gives the exact upper end, which the interpolation could miss through rounding.
    if (unit >= 1.0f) return maxInclusive;
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::value() {
    if (shared().values) return shared().values();
    constexpr double largest = static_cast<double>(std::mt19937::max());
    return static_cast<float>(static_cast<double>(shared().generator()) / largest);
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * std::numbers::pi_v<float>;
    // The root evens out the density: a quarter of the points must fall within radius 0.5, and
    // sqrt(0.25) is 0.5.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::InitState(int seed) { shared().generator.seed(static_cast<std::mt19937::result_type>(seed)); }

void Random::SetIntSource(IntSource source) { shared().ints = std::move(source); }
void Random::SetValueSource(ValueSource source) { shared().values = std::move(source); }

} // namespace engine
