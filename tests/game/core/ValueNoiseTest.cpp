/*
 * Compares the noise hash with a second version written in wider arithmetic, then checks that
 * sampling returns the lattice values at whole coordinates and blends linearly between them.
 */
#include "game/core/random/ValueNoise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game {
namespace {

// Reference hash written out in 64-bit arithmetic with explicit wrap to 32 bits.
float ReferenceLattice(int64_t x, int64_t y) {
    const uint64_t mask32 = 0xFFFFFFFFull;
    // The cast makes a negative sum wrap modulo 2^32, as 32-bit arithmetic would; the second mask
    // clears the sign bit. At (0, 0) the result is 1013.
    uint64_t n = (static_cast<uint64_t>(1619 * x + 6971 * y + 1013) & mask32) & 0x7FFFFFFFull;
    n ^= n >> 13;
    // The product may wrap past 64 bits, which is harmless because only the low 32 bits are kept.
    const uint64_t inner = (n * n * 60493ull + 19990303ull) & mask32;
    const uint64_t m = ((n * inner + 1376312589ull) & mask32) & 0x7FFFFFFFull;
    // m lies in 0 to 2^31 - 1, so dividing by 2^30 and subtracting from 1 stays within -1 to 1.
    return 1.0f - static_cast<float>(m) / 1073741824.0f;
}

TEST(ValueNoiseTest, LatticeMatchesWrappedHash) {
    // The last point uses both ends of the 32-bit range, where wrapping matters most.
    const int32_t points[][2] = {{0, 0}, {1, 0}, {0, 1}, {-1, -1}, {12345, -6789}, {2147483647, -2147483647 - 1}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
        const float value = ValueNoise::LatticeValue(p[0], p[1]);
        EXPECT_FLOAT_EQ(value, ReferenceLattice(p[0], p[1]));
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 1.0f);
    }
}

TEST(ValueNoiseTest, SampleAtLatticePointsEqualsLatticeValue) {
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            EXPECT_EQ(ValueNoise::Sample(static_cast<float>(x), static_cast<float>(y)), ValueNoise::LatticeValue(x, y));
}

TEST(ValueNoiseTest, SampleBlendsLinearly) {
    const float a = ValueNoise::LatticeValue(2, 5);
    const float b = ValueNoise::LatticeValue(3, 5);
    EXPECT_FLOAT_EQ(ValueNoise::Sample(2.5f, 5.0f), a + (b - a) * 0.5f);
    const float c = ValueNoise::LatticeValue(-1, 0);
    const float d = ValueNoise::LatticeValue(0, 0);
    // -0.25 lies in the cell from -1 to 0, three quarters of the way along. Truncating towards
    // zero instead of rounding down would pick the wrong cell.
    EXPECT_FLOAT_EQ(ValueNoise::Sample(-0.25f, 0.0f), c + (d - c) * 0.75f);
}

} // namespace
} // namespace Game
