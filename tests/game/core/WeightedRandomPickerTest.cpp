/*
 * Checks weighted picking by replacing the engine's integer draw with a scripted one and counting
 * which entry wins. PickEveryDraw walks the whole range the picker asks for, so its win counts are
 * exact, not statistical. The other tests cover a single entry, an empty list and a list changed
 * after the picker took it.
 */
#include "game/core/random/WeightedRandomPicker.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace Game {
namespace {

class WeightedRandomPickerTest : public ::testing::Test {
protected:
    // The source set by PickEveryDraw captures its locals by reference, so it must not stay
    // installed for a later test.
    void TearDown() override { engine::Random::SetIntSource({}); }
    // Picks once for every value the draw over [1, total) can take; counts wins per entry value.
    std::map<int, int> PickEveryDraw(const std::vector<WeightedEntry>& entries) {
        int draw = 0;
        int lo = 0;
        int hi = 0;
        engine::Random::SetIntSource([&](int a, int b) {
            lo = a;
            hi = b;
            return draw;
        });
        WeightedRandomPicker picker(entries);
        picker.Pick(); // learn the range
        std::map<int, int> wins;
        // An empty range such as [1, 1) still gets one draw, lo itself.
        for (draw = lo; draw < std::max(hi, lo + 1); ++draw) {
            const WeightedEntry* picked = picker.Pick();
            if (picked) ++wins[picked->value];
        }
        return wins;
    }
};

TEST_F(WeightedRandomPickerTest, OddsFollowRunningSumsWithTotalExcluded) {
    // The running sums are 40, 50, 80 and 100 and the draws run from 1 to 99, so 81 to 99 give the
    // last entry 19 wins, not 20.
    const std::vector<WeightedEntry> entries{{1, 40}, {2, 10}, {3, 30}, {4, 20}};
    EXPECT_EQ(PickEveryDraw(entries), (std::map<int, int>{{1, 40}, {2, 10}, {3, 30}, {4, 19}}));
}

TEST_F(WeightedRandomPickerTest, EdgeWeightTables) {
    EXPECT_EQ(PickEveryDraw({{7, 5}}), (std::map<int, int>{{7, 4}}));
    EXPECT_EQ(PickEveryDraw({{1, 1}, {2, 1}}), (std::map<int, int>{{1, 1}}));
    // Total 3 gives the draws 1 and 2; both lie above the first entry's sum of 0, so a zero weight
    // cannot win.
    EXPECT_EQ(PickEveryDraw({{1, 0}, {2, 3}}), (std::map<int, int>{{2, 2}}));
}

TEST_F(WeightedRandomPickerTest, SingleWeightAlwaysReturnsIt) {
    const std::vector<WeightedEntry> entries{{9, 1}};
    WeightedRandomPicker picker(entries);
    const WeightedEntry* picked = picker.Pick(); // total 1: the real generator draws 1
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked, &entries[0]);
}

TEST_F(WeightedRandomPickerTest, EmptyListPicksNothing) {
    const std::vector<WeightedEntry> entries;
    EXPECT_EQ(WeightedRandomPicker(entries).Pick(), nullptr);
}

TEST_F(WeightedRandomPickerTest, ListIsKeptByReference) {
    std::vector<WeightedEntry> entries{{1, 0}, {2, 5}};
    WeightedRandomPicker picker(entries);
    // The sums are now 100 and 105, so draw 1 lands on the first entry; a copied list would have
    // given value 2.
    entries[0].weight = 100;
    engine::Random::SetIntSource([](int, int) { return 1; });
    EXPECT_EQ(picker.Pick()->value, 1);
}

} // namespace
} // namespace Game
