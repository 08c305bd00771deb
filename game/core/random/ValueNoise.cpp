/*
 * Produces smooth, repeatable noise: LatticeValue hashes whole coordinates to fixed values, and
 * Sample blends the four around a point.
 */
#include "game/core/random/ValueNoise.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr uint32_t kLow31Bits = 0x7FFFFFFFu;
constexpr float kInverseTwoPow30 = 1.0f / 1073741824.0f;
} // namespace

float ValueNoise::LatticeValue(int32_t x, int32_t y) {
    const uint32_t ux = static_cast<uint32_t>(x);
    const uint32_t uy = static_cast<uint32_t>(y);
    // Unsigned arithmetic lets the products wrap, also for negative coordinates.
    uint32_t n = (1619u * ux + 6971u * uy + 1013u) & kLow31Bits;
    n ^= n >> 13;
    const uint32_t m = (n * (n * n * 60493u + 19990303u) + 1376312589u) & kLow31Bits;
    // The masked value is below 2^31, so the result lies between -1 and 1.
    return 1.0f - static_cast<float>(static_cast<int32_t>(m)) * kInverseTwoPow30;
}

float ValueNoise::Sample(float x, float y) {
    // Floor, not truncation, keeps negative cells right: x = -0.25 gives cell -1 and fraction
    // 0.75. Coordinates must fit an int32.
    const int32_t ix = static_cast<int32_t>(std::floor(x));
    const int32_t iy = static_cast<int32_t>(std::floor(y));
    const float fx = std::clamp(x - static_cast<float>(ix), 0.0f, 1.0f);
    const float fy = std::clamp(y - static_cast<float>(iy), 0.0f, 1.0f);
    const float v00 = LatticeValue(ix, iy);
    const float v10 = LatticeValue(ix + 1, iy);
    const float v01 = LatticeValue(ix, iy + 1);
    const float v11 = LatticeValue(ix + 1, iy + 1);
    const float bottom = v00 + (v10 - v00) * fx;
    const float top = v01 + (v11 - v01) * fx;
    return bottom + (top - bottom) * fy;
}

} // namespace Game
