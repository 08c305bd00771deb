/*
 * Checks HashCombiner::Combine on worked values: h1 is rotated left by 5, h1 is added, and the sum
 * is XORed with h2, wrapping at 32 bits.
 */
#include "game/core/random/HashCombiner.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(HashCombinerTest, CombinesWithRotateAddXor) {
    struct Case {
        int32_t h1, h2, expected;
    };
    // In the last case 7 << 5 is 224, plus 7 is 231, and XOR 7 gives 224.
    const Case cases[] = {
        {0, 12345, 12345},
        {1, 0, 33},                                                                // rotl(1,5)=32, +1
        {static_cast<int32_t>(0x80000000u), 0, static_cast<int32_t>(0x80000010u)}, // top bit rotates to bit 4
        {-1, 0, -2},                                                               // 0xFFFFFFFF + 0xFFFFFFFF wraps
        {7, 7, static_cast<int32_t>(((7u << 5) + 7u) ^ 7u)},
    };
    for (const Case& c : cases) EXPECT_EQ(HashCombiner::Combine(c.h1, c.h2), c.expected) << c.h1 << "," << c.h2;
}

} // namespace
} // namespace Game
