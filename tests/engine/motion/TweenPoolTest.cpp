#include "engine/tween/TweenPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using engine::tween::TweenPool;

class TweenPoolTest : public ::testing::TestWithParam<std::size_t> {};

// Many slots of one size: each aligned to a cache line, none overlapping another, each
// writable over its whole size; a freed slot is handed out again.
TEST_P(TweenPoolTest, SlotsAreAlignedDisjointAndReused) {
    const std::size_t size = GetParam();
    std::vector<char*> slots;
    for (int i = 0; i < 3000; ++i) {
        auto* slot = static_cast<char*>(TweenPool::Allocate(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % 64, 0u);
        std::memset(slot, i & 0xff, size);
        slots.push_back(slot);
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(slots[i][size - 1]), i & 0xff) << "slot " << i << " was overwritten";
    std::vector<char*> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) ASSERT_GE(sorted[i] - sorted[i - 1], static_cast<long>(size));

    char* freed = slots[1234];
    TweenPool::Free(freed, size);
    char* again = static_cast<char*>(TweenPool::Allocate(size));
    if (size <= 16 * 64) {
        EXPECT_EQ(again, freed);
    }
    slots[1234] = again;
    for (char* slot : slots) TweenPool::Free(slot, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TweenPoolTest, ::testing::Values(1, 64, 65, 232, 1024, 1025, 5000));

} // namespace
