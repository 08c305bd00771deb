/*
 * Checks the rules of the daily activity without its screens: which stage a day belongs to, how
 * points are counted, what a claim grants and how the record is saved. The time entry sets the
 * start, and the stage rows use up the days since then one after another. Begin installs an entry
 * and opens its stage; NewDay moves the clock and sends the daily refresh that changes the stage.
 * Points go in through ActivityMgr, and claims mark the steps they paid in the same saved record.
 */
#include "game/activities/DailyActivity.h"
#include "game/activities/ActivityMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/save/DailyActivityData.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Daily activity 1 from 2026-03-01 00:00 UTC: stage 11 for two days, stage 12 for three, each of
// ten steps with coins on step 2, diamonds on step 5 and a treasure box on step 10.
class DailyActivityTest : public ActivityFixture {
protected:
    DailyActivityTest() {
        // The third field is the length in days. Row 21 belongs to daily activity 2 and must not
        // follow stage 12.
        SetRows(tables->dailyActivityTable, "DailyActivity", kDailyStageColumns, kDailyStageTypes,
                "11\t1\t2\t1\t10\t2|5|10\t3_100|2_50|7_1\n"
                "12\t1\t3\t1\t10\t2|5|10\t3_100|2_50|7_1\n"
                "21\t2\t1\t1\t10\t2\t3_5\n");
        Begin("2026-03-01T00:00:00", "2026-03-31T00:00:00", Utc(2026, 3, 1, 12));
    }
    void Begin(const std::string& start, const std::string& end, const engine::DateTime& now) {
        // The clock is set before Init and the refresh, because they judge the entry against the
        // current time.
        SetUtcClock(now);
        SetRows(tables->activityTimeTable, "ActivityTime", kActivityTimeColumns, kActivityTimeTypes,
                "1\t4\t1\t" + start + "\t" + end + "\t1\t0\n");
        activities.Init();
        activities.RefreshActivityStates();
    }
    DailyActivity& Daily() {
        return *dynamic_cast<DailyActivity*>(activities.GetActivity(ActivityType::DailyActivity));
    }
    DailyActivityData& Record() { return *Data().activityData.dailyActivityData; }
    void NewDay(const engine::DateTime& now) {
        SetUtcClock(now);
        // The refresh is called directly, so a test can jump whole days without running frames.
        activities.OnRefresh(RefreshPeriod::OneUTCDay);
    }
};

TEST_F(DailyActivityTest, StagesFollowTheDaysSinceTheEntryStarted) {
    EXPECT_EQ(Record().id, 11);
    EXPECT_TRUE(Record().isOpen);
    // Stage 11 lasts two days from March 1, so it ends at the start of March 3.
    EXPECT_EQ(Daily().GetEndTime(), Utc(2026, 3, 3));
    ASSERT_TRUE(activities.AddPoints(ActivityType::DailyActivity, 1));
    NewDay(Utc(2026, 3, 2, 8));
    EXPECT_EQ(Record().id, 11);
    EXPECT_EQ(Record().stageCount, 1); // the same stage goes on
    NewDay(Utc(2026, 3, 3));
    EXPECT_EQ(Record().id, 12);
    // A change of stage starts the count again; the point from stage 11 is not carried over.
    EXPECT_EQ(Record().stageCount, 0);
    // Stage 12 adds its three days to the two already used: March 1 + 5 days = March 6.
    EXPECT_EQ(Daily().GetEndTime(), Utc(2026, 3, 6));
    NewDay(Utc(2026, 3, 6));
    EXPECT_EQ(Record().id, 12); // no row left: nothing changes
    EXPECT_EQ(Daily().GetEndTime(), Utc(2026, 3, 6));
}

TEST_F(DailyActivityTest, TheDayCountStartsAtTheEntrysStartTime) {
    SetRows(tables->dailyActivityTable, "DailyActivity", kDailyStageColumns, kDailyStageTypes,
            "11\t1\t1\t1\t10\t2\t3_5\n12\t1\t1\t1\t10\t2\t3_5\n");
    // Clearing the id drops the stage the constructor opened, so Begin has to choose one from the
    // new rows.
    Record().id = 0;
    Begin("2026-03-01T10:00:00", "2026-03-31T00:00:00", Utc(2026, 3, 1, 10));
    EXPECT_EQ(Record().id, 11);
    // 23 hours and 59 minutes after the start is still day 0, although the calendar date has
    // changed.
    NewDay(Utc(2026, 3, 2, 9, 59));
    EXPECT_EQ(Record().id, 11);
    // A full 24 hours have passed, so the second one-day stage begins.
    NewDay(Utc(2026, 3, 2, 10));
    EXPECT_EQ(Record().id, 12);
}

TEST_F(DailyActivityTest, PointsFillTheTrackOnceAndFinishedPartsAddThem) {
    // A set must be entered before one of its parts can be finished.
    ASSERT_EQ(player->EnterSet(1003, -1), 1003);
    player->FinishPart(1, 20); // one point per finished part
    EXPECT_EQ(Record().stageCount, 1);
    EXPECT_EQ(Daily().lastAdded, 1);
    Record().stageCount = 9;
    EXPECT_TRUE(activities.AddPoints(ActivityType::DailyActivity, 3));
    // 9 + 3 gives 12 on a track of ten: the last points are not cut to the track's length, and
    // only a call made on a full track is refused.
    EXPECT_EQ(Record().stageCount, 12);
    EXPECT_FALSE(activities.AddPoints(ActivityType::DailyActivity, 1)); // the track is full
    Record().stageCount = 4;
    // Four steps leave room on the track, so the refusal here comes from the finish flag alone.
    Record().isFinish = true;
    EXPECT_FALSE(activities.AddPoints(ActivityType::DailyActivity, 1));
}

TEST_F(DailyActivityTest, ClaimsGrantEachRewardStepOnceTripledOnRequest) {
    const int coins = player->GetCurrency(CurrencyType::COIN);
    const int diamonds = player->GetCurrency(CurrencyType::DIAMOND);
    // Six points pass the reward steps 2 and 5 but not the box on step 10.
    ASSERT_TRUE(activities.AddPoints(ActivityType::DailyActivity, 6));
    // The panel claims up to the step it shows: a later step waits for its own offer.
    EXPECT_EQ(Daily().ClaimRewards(true, 2), (std::vector<RewardItem>{{ItemType::COIN, 300}}));
    // Step 5 was reached as well, yet the limit of 2 kept its diamonds out of the tripled claim.
    EXPECT_EQ(player->GetCurrency(CurrencyType::DIAMOND), diamonds);
    // Without a limit the claim takes the reached steps that are still unpaid, here only step 5,
    // at its base count.
    EXPECT_EQ(Daily().ClaimRewards(false), (std::vector<RewardItem>{{ItemType::DIAMOND, 50}}));
    EXPECT_TRUE(Daily().ClaimRewards(true).empty()); // each step once
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), coins + 300);
    EXPECT_EQ(player->GetCurrency(CurrencyType::DIAMOND), diamonds + 50);
    EXPECT_EQ(Record().rewardPosList, (std::vector<std::int32_t>{2, 5}));
    // Three claims were made but two events reported: the claim that granted nothing sends none.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent event_daily_activity S_id=1 number=11 type=6"), 2);
    // The reward on step 10 is still open, so the stage is not finished.
    EXPECT_FALSE(Record().isFinish);
    EXPECT_FALSE(Daily().GetRewardAt(3).has_value());
    EXPECT_TRUE(Daily().IsRewardClaimed(5));

    // 6 + 4 reaches step 10, the last reward of the stage.
    ASSERT_TRUE(activities.AddPoints(ActivityType::DailyActivity, 4));
    Record().addCount = 4;
    EXPECT_EQ(Daily().ClaimRewards(false), (std::vector<RewardItem>{{ItemType::TREASURE_BOX, 1}}));
    // The stage finishes with the claim of its last reward, not with the last point.
    EXPECT_TRUE(Record().isFinish);
    EXPECT_FALSE(Daily().IsCompleted()); // the new points wait for the progress bar
    // Nothing else changes between the two checks, so completion depends on lastAdded as well as
    // on the finish flag.
    Daily().lastAdded = 0;
    EXPECT_TRUE(activities.IsCompleted(ActivityType::DailyActivity));
}

TEST_F(DailyActivityTest, AnEntryEndingWhileTheGameRunsClosesItsStage) {
    // The entry ends one second after the current time, so it opens normally and runs out during
    // the test.
    Begin("2026-03-01T00:00:00", "2026-03-01T12:00:01", Utc(2026, 3, 1, 12));
    ASSERT_EQ(Record().id, 11);
    SetUtcClock(Utc(2026, 3, 1, 12, 0, 2));
    // No refresh is called: running a little over one second of frames is enough for the activity
    // to notice the end by itself.
    engine.StepSeconds(1.1);
    EXPECT_EQ(Record().id, 0);
    EXPECT_FALSE(Record().isOpen);
    EXPECT_FALSE(activities.AddPoints(ActivityType::DailyActivity, 1));
}

TEST_F(DailyActivityTest, TheRecordWritesOnlyWhatIsSetAndReadsEveryKey) {
    // days, startTime, addCount and isFinish keep their defaults and must not appear in the text.
    DailyActivityData record;
    record.id = 11;
    record.stageCount = 3;
    record.isOpen = true;
    record.rewardPosList = {2};
    record.endTime = Local(2026, 3, 3);
    // Times are saved as Unix seconds, so the expected number is converted the same way instead of
    // being written out.
    const std::string end = std::to_string(GameUtils::ToUnixSeconds(record.endTime));
    EXPECT_EQ(JsonRecord::Write(record),
              "{\"id\":11,\"endTime\":" + end + ",\"stageCount\":3,\"isOpen\":true,\"rewardPosList\":[2]}");
    DailyActivityData read;
    // The list starts with an entry so that reading has to replace it: 5 alone must remain, not 7
    // and 5.
    read.rewardPosList = {7};
    ASSERT_TRUE(read.FromJson(engine::ParseJson("{\"rewardPosList\":[5],\"days\":2,\"startTime\":" + end +
                                                ",\"isFinish\":true,\"addCount\":1}")
                                  .Value()));
    EXPECT_EQ(read.rewardPosList, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(read.days, 2);
    EXPECT_EQ(read.addCount, 1);
    EXPECT_TRUE(read.isFinish);
    // startTime was given the same number of seconds, so reading it back must produce the original
    // local time.
    EXPECT_EQ(read.startTime, record.endTime);
}

} // namespace
} // namespace Game::Testing
