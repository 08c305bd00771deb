/*
 * Tests the daily and weekly tasks from the scaling of targets and rewards through progress and
 * claims to saving and reloading. Opening the module at a level creates the day's tasks; events
 * advance them, claims grant rewards and week score, and claiming the required ones frees the
 * daily box, which in turn opens the added tasks. A refresh starts the day again and takes the
 * choice of tasks from the level and the parts counted the day before. So a test has to set both
 * before it refreshes or opens the module.
 */
#include "game/tasks/TaskNoticeUI.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "tests/game/tasks/TaskFixture.h"

namespace Game {
namespace {

class TaskMgrTest : public Testing::TaskFixture {};

TEST_F(TaskMgrTest, TargetsGrowWithLevelInSinglePrecisionAndSomeTypesRoundToTens) {
    struct Case {
        int level;
        TaskEventType type;
        int condition;
        int target;
    } const cases[] = {
        {4, TaskEventType::Finish_Part, 50, 50},     {10, TaskEventType::Finish_Part, 50, 53},
        {10, TaskEventType::Finish_PCS, 50, 60},     {75, TaskEventType::Finish_Part, 340, 494},
        {75, TaskEventType::Finish_PCS, 340, 500},   {334, TaskEventType::Finish_Part, 100, 298},
        {335, TaskEventType::Finish_Part, 100, 300}, {900, TaskEventType::Cost_Power, 7, 30},
    };
    for (const Case& c : cases) {
        TaskRandom_TableItem row;
        row.type = static_cast<int>(c.type);
        row.conditionValue = c.condition;
        EXPECT_EQ(TaskMgr::TargetFor(row, c.level), c.target) << c.level << " " << c.condition;
    }
    TaskRandom_TableItem fixed;
    // A fixed condition skips both the growth and the rounding, so 7 stays 7 even at level 900.
    fixed.conditionFixed = 1;
    fixed.conditionValue = 7;
    EXPECT_EQ(TaskMgr::TargetFor(fixed, 900), 7);
}

TEST_F(TaskMgrTest, CoinAndPowerRewardsShrinkWithLevelDownToAFifth) {
    TaskRandom_TableItem row;
    struct Case {
        int level, type, value, scaled;
    } const cases[] = {
        {25, 3, 100, 98}, {25, 3, 55, 53}, {800, 6, 100, 20}, {2000, 6, 100, 20}, {30, 3, 1, 0}, {90, 2, 100, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(TaskMgr::ScaledReward(row, c.type, c.value, c.level), c.scaled) << c.level;
    // A fixed reward is exempt as well, even for a type that would shrink at this level.
    row.rewardFixed = 1;
    EXPECT_EQ(TaskMgr::ScaledReward(row, 3, 100, 90), 100);
}

TEST_F(TaskMgrTest, UpToLevelTenTheDayHasTheSixFixedRowsAboveItThreePlusTheTaskSetChoice) {
    OpenTasks(10);
    EXPECT_EQ(TaskIds(), (std::vector<int>{1, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(tasks.taskData->addedTasks.empty());
    EXPECT_EQ(tasks.taskData->taskLevel, 10);
    EXPECT_NE(tasks.GetDailyBoxId(), 0);

    // Level 11 is the first one past the six fixed rows, but the change shows only after the
    // refresh, since the tasks of the day already exist.
    SetLevel(11);
    tasks.taskData->partCount = 6; // yesterday's parts choose TaskSet row 3: 2 random, 1 added
    tasks.RefreshDailyTasks();
    const std::vector<int> ids = TaskIds();
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 3), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(tasks.taskData->addedTasks.size(), 1u);
    const TaskRecord* added = tasks.GetTask(tasks.taskData->addedTasks[0]);
    EXPECT_EQ(tasks.taskData->addedTasks[0] >= 1 && tasks.taskData->addedTasks[0] <= 12, true);
    // An added task starts closed and is opened later by claiming the daily box.
    EXPECT_FALSE(added->isOpen);
    // The refresh uses up the part count and sets it back to 0, so the next case has to set it
    // again.
    EXPECT_EQ(tasks.taskData->partCount, 0);

    tasks.taskData->partCount = 999; // beyond every TaskSet row: only the fixed rows
    tasks.RefreshDailyTasks();
    EXPECT_EQ(TaskIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskMgrTest, EventsAdvanceMatchingTasksAndAFinishedTaskIsToasted) {
    OpenTasks(4);
    TaskRecord* parts = tasks.GetTask(1); // Finish_Part
    ASSERT_NE(parts, nullptr);
    // The task takes no progress from an event with parameter 7, while the same event with -1
    // counts.
    tasks.OnTaskEvent(TaskEventType::Finish_Part, 1, 7); // another parameter: no progress
    EXPECT_EQ(parts->curValue, 0);
    tasks.OnTaskEvent(TaskEventType::Finish_Part, parts->conditionValue, -1);
    EXPECT_TRUE(parts->isFinish);
    EXPECT_TRUE(tasks.HasAnythingToClaim());
    auto* notice = ui.FindWindow<UI::TaskNoticeUI>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->queue.size(), 1u);
    tasks.OnTaskEvent(TaskEventType::Finish_Part, 5, -1); // finished: no more progress
    EXPECT_EQ(parts->curValue, parts->conditionValue);
}

TEST_F(TaskMgrTest, ClaimsGrantOnceThenTheBoxOpensTheAddedTasksOneAfterAnother) {
    OpenTasks(11);
    tasks.taskData->partCount = 6;
    tasks.RefreshDailyTasks();
    // Counts the tasks needed for the daily box, which leaves the added one out.
    const int required = tasks.GetRequiredTaskCount();
    const int coins = player->GetCurrency(CurrencyType::COIN);
    const int addedId = tasks.taskData->addedTasks.at(0);
    Finish(addedId); // progress while closed does not complete it
    EXPECT_FALSE(tasks.IsTaskComplete(addedId));

    EXPECT_FALSE(tasks.ClaimTaskReward(1)); // not complete
    int granted = 0;
    for (int id : TaskIds()) {
        // Added tasks are still closed at this point and cannot be claimed, so they are left for
        // after the box.
        if (tasks.IsAddedTask(id)) continue;
        Finish(id);
        EXPECT_TRUE(tasks.ClaimTaskReward(id));
        // The second claim must fail, or the coin total below would include a reward twice.
        EXPECT_FALSE(tasks.ClaimTaskReward(id));
        // Rewards can be of other kinds, so only coins go into the expected sum.
        if (tasks.GetTask(id)->rewardType == static_cast<int>(ItemType::COIN))
            granted += tasks.GetTask(id)->rewardValue;
    }
    EXPECT_EQ(tasks.GetClaimedTaskCount(), required);
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), coins + granted);
    EXPECT_TRUE(tasks.CanClaimDailyBox());

    tasks.ClaimDailyBox();
    EXPECT_TRUE(tasks.IsDailyBoxClaimed());
    // Once claimed, the box id is cleared to 0.
    EXPECT_EQ(tasks.GetDailyBoxId(), 0);
    EXPECT_TRUE(tasks.GetTask(addedId)->isOpen);
    EXPECT_TRUE(tasks.IsTaskDone(addedId)); // its earlier progress finishes it at once
    EXPECT_EQ(tasks.GetFirstClaimableAddedTaskId(), addedId);
    EXPECT_TRUE(tasks.ClaimTaskReward(addedId));
    // The box counts as done only now that the added task is claimed too, not right after the box
    // itself was claimed.
    EXPECT_TRUE(tasks.IsDailyBoxDone());
    EXPECT_FALSE(tasks.HasAnythingToClaim());
}

TEST_F(TaskMgrTest, AClaimedRewardShowsInThePopUpWithAnEndAction) {
    OpenTasks(4);
    Finish(2);
    tasks.ClaimTaskReward(2);
    auto* popup = ui.FindWindow<UI::PlayerGetRewardUI>();
    ASSERT_NE(popup, nullptr);
    // The pop-up must carry a close action, as that is how the claim learns that the player has
    // seen the reward.
    EXPECT_TRUE(static_cast<bool>(popup->OnCloseAction));
}

TEST_F(TaskMgrTest, AMissingTreasureBoxGrantsNothingAndNeverEndsTheClaim) {
    OpenTasks(4);
    TaskRecord* task = tasks.GetTask(2);
    task->rewardType = static_cast<int>(ItemType::TREASURE_BOX);
    // For a treasure box the value is the id of the box, and 9999 is not a known one. The claim
    // still succeeds and marks the task, but no reward window opens.
    task->rewardValue = 9999;
    Finish(2);
    EXPECT_TRUE(tasks.ClaimTaskReward(2));
    EXPECT_EQ(ui.FindWindow<UI::PlayerGetRewardUI>(), nullptr);
    EXPECT_EQ(ui.FindEntry("OpenBoxUI"), nullptr);
}

TEST_F(TaskMgrTest, WeekScoreCountsWhileSomeThresholdIsUnreached) {
    OpenTasks(4);
    player->OpenModule(ModuleId::WeekTask);
    ASSERT_FALSE(tasks.weekTaskData->weekTaskDic.Empty());
    EXPECT_NE(tasks.weekTaskData->weekTaskOpenTime, engine::DateTime::MinValue);
    EXPECT_FALSE(tasks.IsWeekPanelShown()); // not on the day the week opened
    Finish(2);
    tasks.ClaimTaskReward(2);
    EXPECT_EQ(tasks.weekTaskData->weekTaskTotalScore, TaskMgr::TaskScore(2));

    int last = 0;
    // The dictionary is keyed by threshold, so its largest key is the score at which all week
    // rewards are reached.
    for (const auto& [threshold, entry] : tasks.weekTaskData->weekTaskDic) last = std::max(last, threshold);
    tasks.AddWeekScore(last); // the inbox adds without a check
    EXPECT_TRUE(tasks.AllWeekScoreRewardsReached());
    const int total = tasks.weekTaskData->weekTaskTotalScore;
    Finish(4);
    tasks.ClaimTaskReward(4);
    // Claiming task 4 would normally add its score; the total stays because no threshold is left
    // to reach.
    EXPECT_EQ(tasks.weekTaskData->weekTaskTotalScore, total); // all reached: no more score
    EXPECT_TRUE(tasks.HasClaimableWeekReward());
    // A week reward is claimed by its threshold, the same number that is its key in the
    // dictionary.
    tasks.ClaimWeekScoreReward(last);
    EXPECT_TRUE(tasks.weekTaskData->weekTaskDic.At(last)->weekGetReward);
}

TEST_F(TaskMgrTest, NothingToClaimWithoutTasksEvenWhenAWeekRewardIsReached) {
    player->OpenModule(ModuleId::WeekTask);
    tasks.AddWeekScore(1000);
    EXPECT_TRUE(tasks.HasClaimableWeekReward());
    // A reached week reward alone does not count here: without daily tasks the answer is no,
    // though the week check on its own says yes.
    EXPECT_FALSE(tasks.HasAnythingToClaim());
}

TEST_F(TaskMgrTest, ALocalMidnightRenewsTheDayAndAMondayTheWeekAcrossADaylightSavingChange) {
    engine.SetTimeZone("Europe/Berlin");
    SetLocalClock(Local(2024, 3, 30, 22, 0)); // Saturday; the night of the 31st has 23 hours
    // The clock is synced before the modules open, so the day and the week start from the
    // Saturday.
    SyncServerTime();
    OpenTasks(4);
    player->OpenModule(ModuleId::WeekTask);
    Finish(2);
    tasks.ClaimTaskReward(2);
    tasks.AddPartCount(3);
    const int score = tasks.weekTaskData->weekTaskTotalScore;
    // Without a score above 0, neither keeping it on Sunday nor clearing it on Monday would prove
    // anything.
    ASSERT_GT(score, 0);

    // Berlin is one hour ahead of UTC at this time, so this is 23:01 on the 30th in UTC. The daily
    // renewal goes by the local date and has happened, while the week panel goes by the UTC day
    // and still waits.
    SetLocalClock(Local(2024, 3, 31, 0, 1));
    SyncServerTime();
    EXPECT_TRUE(tasks.taskData->completeTasks.empty()); // a new day
    EXPECT_EQ(tasks.taskData->partCount, 0);
    EXPECT_EQ(tasks.weekTaskData->weekTaskTotalScore, score); // same week
    EXPECT_FALSE(tasks.IsWeekPanelShown());                   // still the UTC day the week opened

    // Summer time has begun, so this is 22:01 UTC on Sunday the 31st. The week already renews,
    // which shows that it follows the local Monday.
    SetLocalClock(Local(2024, 4, 1, 0, 1)); // Monday
    SyncServerTime();
    EXPECT_EQ(tasks.weekTaskData->weekTaskTotalScore, 0);
    EXPECT_FALSE(tasks.weekTaskData->weekTaskDic.Empty());
    EXPECT_TRUE(tasks.IsWeekPanelShown());
}

TEST_F(TaskMgrTest, TheTaskRecordsAreSavedAndReadBack) {
    OpenTasks(4);
    Finish(2);
    tasks.ClaimTaskReward(2);
    // Copied out before the restart, so the reloaded record is compared with a plain number and
    // not with itself.
    const int target = tasks.GetTask(2)->conditionValue;
    // The tick is what writes the changed records to the store; without it the restart would have
    // no claim to read back.
    player->Tick();
    const std::string saved = store->GetString("campTaskData", "", false, StoreCategory::ProfileAndRecords);
    EXPECT_NE(saved.find("\"completeTasks\":[2]"), std::string::npos);
    Restart();
    // The player comes first, as the task module takes its records from the player's loaded data.
    player->Init();
    tasks.Init();
    EXPECT_TRUE(tasks.IsTaskRewardClaimed(2));
    EXPECT_EQ(tasks.GetTask(2)->conditionValue, target);
    EXPECT_TRUE(tasks.GetTask(2)->isOpen);
}

} // namespace
} // namespace Game
