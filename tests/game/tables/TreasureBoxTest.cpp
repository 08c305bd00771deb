/*
 * Rolls rewards from TreasureBox_TableItem and checks both the rolled list and the text shown to
 * the player. Entries are separated by "|" and their parts by "_": two parts are a kind and a
 * fixed count, three add a weight before the count, and four give a weight and a range. Weighted
 * entries of one kind form a group that yields a single reward. The random source is set before
 * rolls whose counts matter.
 */
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/tables/TreasureBox_TableItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace Game {
namespace {

// The id 9 is there to be found in the error message of the last test.
std::unique_ptr<TreasureBox_TableItem> Box(const std::string& reward) {
    auto box = std::make_unique<TreasureBox_TableItem>();
    box->id = 9;
    box->reward = reward;
    return box;
}

// Turns the shown lines into plain pairs, which can be compared and printed as a whole.
std::vector<std::pair<int, std::string>> Lines(const TreasureBox_TableItem& box) {
    std::vector<std::pair<int, std::string>> lines;
    for (const BoxShowItem& line : box.GetBoxShowInfo()) lines.emplace_back(line.itemType, line.text);
    return lines;
}

TEST(TreasureBox, RollsOnePickPerGroupAfterTheFixedEntries) {
    struct Case {
        std::string reward;
        std::vector<ItemType> kinds;
        std::set<int> counts; // the counts each roll may give its random group (last kind)
        std::vector<std::pair<int, std::string>> shown;
    } cases[] = {
        {"4_3", {ItemType::KEY}, {3}, {{4, "3"}}},
        {"6_60_5_10|6_40_20", {ItemType::POWER}, {5, 6, 7, 8, 9, 10, 20}, {{6, "5-20"}}},
        {"3_1_7", {ItemType::COIN}, {7}, {{3, "7"}}},
        {"6_60_5_10|2_50|3_10_1_2",
         {ItemType::DIAMOND, ItemType::POWER, ItemType::COIN},
         {1, 2},
         {{2, "50"}, {6, "5-10"}, {3, "1-2"}}},
        {"3_0_5|3_2_8", {ItemType::COIN}, {8}, {{3, "5-8"}}}, // weight 0 is never picked
        {"", {}, {}, {}},
        {"1_2_3_4_5|7", {}, {}, {}},
    };
    engine::Random::InitState(140);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        const auto owned = Box(c.reward);
        TreasureBox_TableItem& box = *owned;
        // Forty rolls give the choices and ranges of a group a chance to vary. Kinds must keep
        // their order each time, and the last count must be one of the allowed ones.
        for (int roll = 0; roll < 40; ++roll) {
            const std::vector<RewardItem>& rewards = box.GetBoxRandomReward();
            ASSERT_EQ(rewards.size(), c.kinds.size());
            for (std::size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(rewards[i].itemType, c.kinds[i]);
            if (!rewards.empty()) {
                EXPECT_TRUE(c.counts.count(rewards.back().count)) << rewards.back().count;
            }
        }
        EXPECT_EQ(Lines(box), c.shown);
    }
}

TEST(TreasureBox, EachRollReturnsItsOwnList) {
    // With counts from 1 to 1000, twenty more rolls would almost certainly change a list that was
    // being reused.
    const auto box = Box("2_50|3_10_1_1000");
    engine::Random::InitState(3);
    const std::vector<RewardItem>& first = box->GetBoxRandomReward();
    const std::vector<RewardItem> kept = first;
    for (int i = 0; i < 20; ++i) box->GetBoxRandomReward();
    EXPECT_EQ(first, kept); // a list already shown never changes under its holder
    // One fixed entry and one group make two rewards; the 21 rolls do not pile up.
    EXPECT_EQ(box->rewardList.size(), 2u);
}

TEST(TreasureBox, GroupsWeighingLessThanAHundredthGiveACountOfZero) {
    engine::Random::SetValueSource([] { return 0.5f; });
    // The only group has weight 0, yet it still yields an entry, with count 0 and not a number
    // from 4 to 9.
    const auto box = Box("6_0_4_9");
    const std::vector<RewardItem> rewards = box->GetBoxRandomReward();
    // The fixed source is removed before the checks, because a failing ASSERT leaves the test at
    // once and later tests would go on getting 0.5.
    engine::Random::SetValueSource(nullptr);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], RewardItem(ItemType::POWER, 0));
}

TEST(TreasureBox, ANumberThatDoesNotParseEndsTheRollWithAnError) {
    engine::Debug::LogCapture log;
    // "2_50" is valid by itself, but the x in the second entry empties the whole result, for the
    // roll and for the shown lines.
    const auto box = Box("2_50|3_x_1_2");
    EXPECT_TRUE(box->GetBoxRandomReward().empty());
    EXPECT_TRUE(box->GetBoxShowInfo().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TreasureBox 9 reward:2_50|3_x_1_2"));
}

} // namespace
} // namespace Game
