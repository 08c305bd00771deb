#include "game/activities/ActivityMgr.h"
#include "engine/core/Time.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// The schedule of each test on the clock of 2026-03-10 12:00 UTC.
class ActivityMgrTest : public ActivityFixture {
protected:
    ActivityMgrTest() { SetUtcClock(Utc(2026, 3, 10, 12)); }
    void Schedule(const std::string& rows) {
        SetRows(tables->activityTimeTable, "ActivityTime", kActivityTimeColumns, kActivityTimeTypes, rows);
        activities.Init();
    }
    ActivityState StateOf(std::size_t entry) const { return activities.Infos().at(entry)->state; }
};

TEST_F(ActivityMgrTest, StatePassesFollowTheUtcClockWithBothGates) {
    Schedule("1\t2\t7\t2026-03-01T00:00:00\t2026-03-20T00:00:00\t1\t0\n"   // running
             "2\t4\t1\t2026-03-11T00:00:00\t2026-03-20T00:00:00\t1\t0\n"   // not started
             "3\t1\t1\t2026-02-01T00:00:00\t2026-03-01T00:00:00\t1\t0\n"   // ended
             "4\t3\t1\t2026-03-01T00:00:00\t2026-03-20T00:00:00\t99\t0\n"  // newer version
             "5\t2\t8\t2026-03-01T00:00:00\t2026-03-20T00:00:00\t1\t5\n"); // too few parts
    EXPECT_FALSE(activities.IsActivityRunning(ActivityType::Spin));        // before the first pass
    SetFinishedParts(4);
    activities.RefreshActivityStates();
    EXPECT_EQ(StateOf(0), ActivityState::Running);
    EXPECT_EQ(StateOf(1), ActivityState::NotStarted);
    EXPECT_EQ(StateOf(2), ActivityState::Ended);
    EXPECT_EQ(static_cast<int>(StateOf(3)), 0);
    EXPECT_EQ(static_cast<int>(StateOf(4)), 0);
    EXPECT_TRUE(activities.IsActivityRunningWithId(ActivityType::Spin, 7));
    EXPECT_FALSE(activities.IsActivityRunningWithId(ActivityType::Spin, 8));
    EXPECT_EQ(activities.GetActivity(ActivityType::Spin)->GetId(), 7);
    EXPECT_EQ(activities.GetActivity(ActivityType::BattlePass), nullptr); // ended at the first pass: never started
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "Spin Activity 7 Running!"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "BattlePass Activity 1 Ended!"));

    // More parts do not start the gated entry until the next state pass.
    SetFinishedParts(5);
    engine.StepSeconds(3.0);
    EXPECT_EQ(static_cast<int>(StateOf(4)), 0);
    activities.RefreshActivityStates();
    EXPECT_EQ(StateOf(4), ActivityState::Running);
    EXPECT_EQ(activities.GetActivity(ActivityType::Spin)->GetId(), 8); // the kind's one object follows the last start
    EXPECT_EQ(static_cast<int>(StateOf(3)), 0);                        // the version gate holds for good
}

TEST_F(ActivityMgrTest, TheTimerStartsAndEndsEntriesEverySecondOnScaledTime) {
    Schedule("1\t2\t7\t2026-03-10T12:00:05\t2026-03-10T12:00:10\t1\t0\n");
    activities.RefreshActivityStates();
    ASSERT_EQ(StateOf(0), ActivityState::NotStarted);
    SetUtcClock(Utc(2026, 3, 10, 12, 0, 5));
    engine.StepSeconds(0.9);
    EXPECT_EQ(StateOf(0), ActivityState::NotStarted);
    engine.StepSeconds(0.2);
    EXPECT_EQ(StateOf(0), ActivityState::Running);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "Spin Activity 7 Started!"));

    // At the end time a state pass keeps it running; the next timer pass ends it.
    SetUtcClock(Utc(2026, 3, 10, 12, 0, 10));
    activities.RefreshActivityStates();
    EXPECT_EQ(StateOf(0), ActivityState::Running);
    engine::Time::SetTimeScale(0.0f); // the timer stands still while the game is paused
    engine.StepSeconds(2.0);
    EXPECT_EQ(StateOf(0), ActivityState::Running);
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(1.1);
    EXPECT_EQ(StateOf(0), ActivityState::Ended);
    // The ended activity keeps answering.
    ASSERT_NE(activities.GetActivity(ActivityType::Spin), nullptr);
    EXPECT_FALSE(activities.IsActivityRunning(ActivityType::Spin));
}

TEST_F(ActivityMgrTest, KindsWithoutAnObjectGetStatesAndTheForwardsAnswerDefaults) {
    Schedule("1\t99\t3\t2026-03-01T00:00:00\t2026-03-20T00:00:00\t1\t0\n"
             "2\t4\t1\tnot a date\t2026-03-20T00:00:00\t1\t0\n");
    activities.RefreshActivityStates();
    EXPECT_TRUE(activities.IsActivityRunning(ActivityType::SeasonActivity));
    EXPECT_EQ(activities.GetActivity(ActivityType::SeasonActivity), nullptr);
    EXPECT_EQ(StateOf(1), ActivityState::NotStarted); // an unreadable time never runs
    EXPECT_FALSE(activities.AddPoints(ActivityType::DailyActivity, 1));
    EXPECT_EQ(activities.GetEndTime(ActivityType::ModelTrip), engine::DateTime::MinValue);
    EXPECT_EQ(activities.GetButtonIcon(ActivityType::Spin), "");
    EXPECT_FALSE(activities.IsCompleted(ActivityType::BattlePass));
    EXPECT_FALSE(activities.TryAutoPopupAny());
}

} // namespace
} // namespace Game::Testing
