/*
 * Checks the real schedule and activity tables for gaps that would leave a player without a
 * running activity, a fresh stage or a spin that can be drawn. The tests move the clock with
 * RunAt, which also refreshes the activity states, and then look at the activities through
 * Activity, which gives null for a missing or differently typed one. FirstDay ties the dates to
 * the schedule itself, so they move along when its start changes.
 */
#include "game/activities/DailyActivity.h"
#include "game/activities/ModelTripActivity.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/activities/SpinActivity.h"
#include "game/save/SpinData.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Game::Testing {
namespace {

// The shipped schedule and activity tables, read as the game reads them.
class ShippedScheduleTest : public ActivityFixture {
protected:
    ShippedScheduleTest() {
        NewPlayer();
        SetFinishedParts(100);
        activities.Init();
    }
    // The first day of the schedule: its earliest start.
    engine::DateTime FirstDay() const {
        // MaxValue is the neutral start for a minimum: the first entry replaces it.
        engine::DateTime first = engine::DateTime::MaxValue;
        for (const auto& info : activities.Infos()) first = std::min(first, info->startTime);
        return first;
    }
    // The clock must be set before the refresh, which picks the running entries by the current
    // time.
    void RunAt(const engine::DateTime& now) {
        SetUtcClock(now);
        activities.RefreshActivityStates();
    }
    template <class Kind>
    Kind* Activity(ActivityType type) {
        return dynamic_cast<Kind*>(activities.GetActivity(type));
    }
};

TEST_F(ShippedScheduleTest, EveryActivityHasARunningRowWithTheClockYearsAhead) {
    // Read once before the loop, because RunAt moves the clock. Otherwise the offsets would add up
    // and the last pass would land 16 years ahead instead of 10.
    const engine::DateTime now = server->UtcNow();
    for (int years : {0, 1, 5, 10}) {
        SCOPED_TRACE(years);
        RunAt(now.AddYears(years).AddHours(13));
        for (ActivityType kind :
             {ActivityType::BattlePass, ActivityType::Spin, ActivityType::ModelTrip, ActivityType::DailyActivity})
            EXPECT_TRUE(activities.IsActivityRunning(kind)) << static_cast<int>(kind);
        auto* pass = Activity<SeasonBattlePassActivity>(ActivityType::BattlePass);
        ASSERT_NE(pass, nullptr);
        EXPECT_NE(pass->passInfo, nullptr);
        EXPECT_TRUE(pass->passData->isOpen);
        auto* spin = Activity<SpinActivity>(ActivityType::Spin);
        ASSERT_NE(spin, nullptr);
        EXPECT_FALSE(spin->roundRewards.empty());
        auto* trip = Activity<ModelTripActivity>(ActivityType::ModelTrip);
        ASSERT_NE(trip, nullptr);
        ASSERT_NE(trip->StageRow(), nullptr);
        // The stage must still have time left at the moved clock; a stage carried over from the
        // previous pass would have ended already.
        EXPECT_GT(trip->tripData->endTime, server->UtcNow());
        auto* daily = Activity<DailyActivity>(ActivityType::DailyActivity);
        ASSERT_NE(daily, nullptr);
        ASSERT_NE(daily->StageRow(), nullptr);
        EXPECT_GT(daily->record->endTime, server->UtcNow());
    }
}

TEST_F(ShippedScheduleTest, ANewDayOrSeasonStartsAFreshStage) {
    const engine::DateTime first = FirstDay();
    RunAt(first.AddHours(10));
    auto* daily = Activity<DailyActivity>(ActivityType::DailyActivity);
    auto* pass = Activity<SeasonBattlePassActivity>(ActivityType::BattlePass);
    ASSERT_TRUE(daily && pass);
    // Kept as plain numbers, since the refreshes below replace the ids in the records.
    const int today = daily->record->id;
    const int season = pass->passData->id;
    // Progress on the first day, so that the zero stage count a day later shows a reset.
    ASSERT_TRUE(daily->AddPoints(1));
    RunAt(first.AddDays(1).AddHours(10));
    EXPECT_NE(daily->record->id, today);
    EXPECT_EQ(daily->record->stageCount, 0);
    EXPECT_TRUE(daily->AddPoints(1));
    // 400 days is more than a year, well past the first season.
    RunAt(first.AddDays(400));
    EXPECT_NE(pass->passData->id, season);
    EXPECT_TRUE(pass->AddPoints(10));
}

TEST_F(ShippedScheduleTest, EveryRoundSpinsEachSlotOnceAndTheWheelsSetComesOnce) {
    // Draws take the first candidate, which makes the run repeatable.
    DrawAlways(0);
    const engine::DateTime first = FirstDay();
    // Counted across the six days, not for a single round.
    int sets = 0;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        RunAt(first.AddDays(day).AddHours(12));
        activities.OnRefresh(RefreshPeriod::OneUTCDay);
        auto* spin = Activity<SpinActivity>(ActivityType::Spin);
        ASSERT_NE(spin, nullptr);
        const std::size_t slots = spin->roundRewards.size();
        std::set<int> drawn;
        for (std::size_t n = 0; n < slots; ++n) {
            // The first spin of the day is the free one; the later ones are passed as paid.
            const int id = spin->StartSpin(n > 0);
            ASSERT_GT(id, 0) << "spin " << n + 1 << " of " << slots;
            drawn.insert(id);
            // Claimed before the next spin, so that the slot leaves the candidates.
            const auto rewards = spin->ClaimReward(id);
            ASSERT_TRUE(rewards.has_value());
            // For a SET reward the count field holds the id of the set, not an amount.
            for (const RewardItem& reward : *rewards)
                if (reward.itemType == ItemType::SET && reward.count == 6001) ++sets;
        }
        // The std::set drops repeats, so the sizes agree only if no slot came twice.
        EXPECT_EQ(drawn.size(), slots);
        EXPECT_TRUE(spin->IsFinished()); // no spin is left that would take a price and draw nothing
        EXPECT_EQ(spin->StartSpin(true), 0);
    }
    EXPECT_EQ(sets, 1);
}

TEST_F(ShippedScheduleTest, TheDailyFreeSetsAreSetsANewPlayerDoesNotOwn) {
    int prizes = 0;
    for (const DailyAdSet_TableItem* row : tables->dailyAdSetTable.Items())
        for (const RewardItem& reward : row->rewardList)
            if (reward.itemType == ItemType::SET) {
                // Counted so that the test fails on a table without set prizes instead of passing
                // with nothing checked.
                ++prizes;
                EXPECT_EQ(player->GetSetData(reward.count), nullptr) << "row " << row->id << " set " << reward.count;
            }
    EXPECT_GT(prizes, 0);
}

} // namespace
} // namespace Game::Testing
