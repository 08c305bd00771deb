/*
 * Tests the rules of the spin wheel without its window: which reward group a day gives, which slot
 * a spin may draw, when a spin is free and when a round starts again. Start sets the clock and
 * schedules the entry, whose first day is the origin for the choice of group. StartSpin then draws
 * a slot id, or 0 if there is none, and counts the spin, and ClaimReward hands out that slot's
 * rewards once. NewDay moves the clock and sends the daily refresh, which begins the next round.
 */
#include "game/activities/SpinActivity.h"
#include "game/save/SpinData.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Spin 1 rotates groups 5, 6, 7 by day (prices 10, 20, 30) with three spins a round; group 5 has a
// first-time slot 501, a slot 503 forced at the third spin and a plain slot 502.
class SpinActivityTest : public ActivityFixture {
protected:
    SpinActivityTest() {
        SetSpinInfo(1, "5|6|7", 3, 1);
        // After the group come the fixed reward, the first-time reward and the forced spin number.
        // Slot 501 gives 2_5 the first time and 3_100 later; slot 503 is held for spin 3.
        SetRows(tables->spinRewardTable, "SpinReward", kSpinRewardColumns, kSpinRewardTypes,
                "501\t5\t3_100\t2_5\t0\t20\n"
                "502\t5\t3_50\t\t0\t30\n"
                "503\t5\t2_10\t2_20\t3\t50\n"
                "601\t6\t3_10\t\t0\t50\n"
                "602\t6\t3_20\t\t0\t50\n"
                "701\t7\t3_30\t\t0\t100\n");
        // Draws take the first candidate unless a test chooses another index.
        DrawAlways(0);
    }
    // Replaces the whole table, so afterwards this is the one wheel it holds. Prices and logos are
    // matched to the groups by position.
    void SetSpinInfo(int id, const std::string& groups, int maxCount, int freeType) {
        SetRows(tables->spinInfoTable, "SpinInfo", kSpinInfoColumns, kSpinInfoTypes,
                std::to_string(id) + "\t6\t" + groups + "\tWheel\t7\t" + std::to_string(maxCount) + "\t10|20|30\t" +
                    std::to_string(freeType) + "\t1\tSpinUI\tIcon_Spin\tlogo5|logo6|logo7\n");
    }
    void Start(const engine::DateTime& now, int spinId = 1) {
        // The clock comes first, because scheduling already picks the round for the current day.
        SetUtcClock(now);
        Schedule(ActivityType::Spin, spinId, "2026-03-01T00:00:00", "2026-03-31T00:00:00");
    }
    SpinActivity& Spin() { return *dynamic_cast<SpinActivity*>(activities.GetActivity(ActivityType::Spin)); }
    SpinData& Record() { return *Data().activityData.spinData; }
    void NewDay(const engine::DateTime& now) {
        SetUtcClock(now);
        activities.OnRefresh(RefreshPeriod::OneUTCDay);
    }
};

TEST_F(SpinActivityTest, TheDaySinceTheEntryStartedPicksTheRoundsGroup) {
    // Index 1 of 5|6|7 is group 6, and the same index gives the price 20 and logo6.
    Start(Utc(2026, 3, 5, 9)); // 4 whole days: 4 mod 3 = 1
    EXPECT_EQ(Record().id, 6);
    EXPECT_EQ(Spin().GetSpinCost(), 20);
    EXPECT_EQ(Spin().GetRewardIcon(), "logo6");
    // A round ends with the last second of its UTC day.
    EXPECT_EQ(Record().endTime, Utc(2026, 3, 5, 23, 59, 59));
    EXPECT_TRUE(Record().isOpen);
    ASSERT_EQ(Record().rewardDic.Count(), 2u);
    EXPECT_EQ(Record().rewardDic.At(602)->rewardVal1, 20);
    // One second past midnight makes it 5 whole days: 5 mod 3 = 2, so group 7 at price 30.
    NewDay(Utc(2026, 3, 6, 0, 0, 1));
    EXPECT_EQ(Record().id, 7);
    EXPECT_EQ(Spin().GetSpinCost(), 30);
}

TEST_F(SpinActivityTest, ARoundOfTheSameGroupStartsAgainOnceItsEndPassed) {
    Start(Utc(2026, 3, 1, 9));
    ASSERT_GT(Spin().StartSpin(false), 0);
    SetUtcClock(Utc(2026, 3, 1, 12));
    EXPECT_FALSE(Spin().RefreshRound()); // same group, same day: the round goes on
    EXPECT_EQ(Record().todatSpinCount, 1);
    SetRows(tables->spinInfoTable, "SpinInfo", kSpinInfoColumns, kSpinInfoTypes,
            "1\t6\t5\tWheel\t7\t3\t10\t1\t1\tSpinUI\tIcon_Spin\tlogo\n");
    // Lets the activity take up the replaced row before the next refresh.
    Spin().Init(*activities.Infos().front());
    SetUtcClock(Utc(2026, 3, 2, 12)); // the group list has one entry: group 5 again
    // The group is unchanged, so it is the passed end of the old round, 1 March 23:59:59, that
    // starts the new one.
    EXPECT_TRUE(Spin().RefreshRound());
    EXPECT_EQ(Record().todatSpinCount, 0);
    EXPECT_TRUE(Record().rewardIdList.empty());
}

TEST_F(SpinActivityTest, FirstTimeRewardsAndForcedPositionsRuleTheDraws) {
    Start(Utc(2026, 3, 1, 9));
    EXPECT_EQ(Record().rewardDic.At(501)->rewardType1, 2); // first-time pair while pending
    EXPECT_EQ(Record().rewardDic.At(503)->rewardVal1, 20);
    // While 503 is held back the candidates are 501 and 502, so index 1 gives 502.
    DrawAlways(1);
    EXPECT_EQ(Spin().StartSpin(false), 502); // 503 waits for the third spin
    ASSERT_TRUE(Spin().ClaimReward(502));
    // 501 is now the one candidate left, so it comes despite the index of 1.
    EXPECT_EQ(Spin().StartSpin(true), 501);
    const auto rewards = Spin().ClaimReward(501);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector<RewardItem>{{ItemType::DIAMOND, 5}}));
    EXPECT_EQ(Record().rewardFirstList, (std::vector<std::int32_t>{501}));
    EXPECT_FALSE(Spin().ClaimReward(501)); // claimed once
    EXPECT_EQ(Spin().StartSpin(true), 503);
    EXPECT_TRUE(Record().isFinish); // the limit of three spins
    // A finished round returns 0 and leaves the count at 3.
    EXPECT_EQ(Spin().StartSpin(true), 0);
    EXPECT_EQ(Record().todatSpinCount, 3);

    // Three whole days: 3 mod 3 = 0, the first group again.
    NewDay(Utc(2026, 3, 4, 1)); // group 5 again: 501 now holds its fixed pair
    EXPECT_EQ(Record().rewardDic.At(501)->rewardType1, 3);
    EXPECT_EQ(Record().rewardDic.At(503)->rewardType1, 2);
    DrawAlways(0);
    EXPECT_EQ(Spin().StartSpin(true), 501);
}

TEST_F(SpinActivityTest, AForcedRowWinsItsSpinNumberAndTheFirstInOrderWinsATie) {
    // 502 and 503 are both forced at spin 1, and 501 is a plain slot.
    SetRows(tables->spinRewardTable, "SpinReward", kSpinRewardColumns, kSpinRewardTypes,
            "501\t5\t3_1\t\t0\t1\n502\t5\t3_2\t2_1\t1\t1\n503\t5\t3_3\t2_2\t1\t1\n");
    Start(Utc(2026, 3, 1, 9));
    // The index plays no part in the first spin, where the forced row is taken.
    DrawAlways(5);
    EXPECT_EQ(Spin().StartSpin(false), 502);
    ASSERT_TRUE(Spin().ClaimReward(502));
    // 503 missed its spin number: it waits, and only 501 can be drawn.
    EXPECT_EQ(Spin().StartSpin(true), 501);
    ASSERT_TRUE(Spin().ClaimReward(501));
    EXPECT_EQ(Spin().StartSpin(true), 0);
    EXPECT_EQ(Record().todatSpinCount, 2); // no eligible slot: nothing counted
}

struct FreeSpinCase {
    // The free type under test; the two flags below are the expected answers.
    int freeType;
    // Whether a spin is free when the same group returns after its free spin was used.
    bool freeAfterFreeSpinNextRound;
    // Whether a spin is free after the wheel id has changed.
    bool freeOnNewSpinId;
};

class SpinFreeTypeTest : public SpinActivityTest, public ::testing::WithParamInterface<FreeSpinCase> {};

TEST_P(SpinFreeTypeTest, TheFreeTypeDecidesTheFreeSpins) {
    const FreeSpinCase& c = GetParam();
    // Group 5 stands first and last, so it returns after two days with another group in between.
    SetSpinInfo(1, "5|6|5", 3, c.freeType);
    Start(Utc(2026, 3, 1, 9));
    EXPECT_EQ(Spin().IsFreeSpinAvailable(), c.freeType == 1 || c.freeType == 2);
    // StartSpin does not check the free type itself: a spin passed as unpaid is drawn and recorded
    // for type 3 as well.
    ASSERT_GT(Spin().StartSpin(false), 0);
    EXPECT_FALSE(Spin().IsFreeSpinAvailable());
    EXPECT_EQ(Record().rewardFreeList, (std::vector<std::int32_t>{5}));
    ASSERT_GT(Spin().StartSpin(true), 0);
    EXPECT_EQ(Record().rewardFreeList.size(), 1u); // a paid spin records nothing
    // Two whole days: 2 mod 3 = 2, the last entry of 5|6|5.
    NewDay(Utc(2026, 3, 3, 1));                    // group 5 again
    EXPECT_EQ(Spin().IsFreeSpinAvailable(), c.freeAfterFreeSpinNextRound);
    SetSpinInfo(2, "5", 3, c.freeType);
    // Spin 2 has group 5 too, the group of the running round, so the end is put in the past to let
    // a new round begin.
    Record().endTime = Utc(2026, 3, 1);
    Start(Utc(2026, 3, 3, 2), 2);
    EXPECT_TRUE(Record().rewardFreeList.empty()); // a new wheel id clears the history
    EXPECT_EQ(Spin().IsFreeSpinAvailable(), c.freeOnNewSpinId);
}

// Type 1 is free again in each new round, type 2 stays used up for a group until the wheel id
// changes, and type 3 has no free spin.
INSTANTIATE_TEST_SUITE_P(FreeTypes, SpinFreeTypeTest,
                         ::testing::Values(FreeSpinCase{1, true, true}, FreeSpinCase{2, false, true},
                                           FreeSpinCase{3, false, false}));

TEST_F(SpinActivityTest, TheEndClearsTheRoundAndAnEmptySlotStillCounts) {
    // Both reward fields are empty, which gives the slot a reward type of 0.
    SetRows(tables->spinRewardTable, "SpinReward", kSpinRewardColumns, kSpinRewardTypes, "501\t5\t\t\t0\t1\n");
    Start(Utc(2026, 3, 1, 9));
    EXPECT_EQ(Record().rewardDic.At(501)->rewardType1, 0);
    ASSERT_EQ(Spin().StartSpin(false), 501);
    const auto rewards = Spin().ClaimReward(501);
    // The optional holds an empty list: the claim succeeded without rewards, unlike a refused
    // claim, which returns no value.
    ASSERT_TRUE(rewards);
    EXPECT_TRUE(rewards->empty());
    EXPECT_EQ(Record().rewardIdList, (std::vector<std::int32_t>{501}));
    Spin().OnEnd();
    EXPECT_EQ(Record().id, 0);
    EXPECT_FALSE(Record().isOpen);
    // The end closes the round and sets its id to 0 but leaves the claimed slots in the record.
    EXPECT_EQ(Record().rewardIdList.size(), 1u);
}

} // namespace
} // namespace Game::Testing
