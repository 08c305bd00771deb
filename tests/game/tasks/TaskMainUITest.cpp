/*
 * Opens the task screen over the home screen and checks that its rows, progress text and daily box
 * follow the task module. Tests finish tasks by raising task events and claim them through the
 * screen or the module, then read the window's own fields. Finished tasks also queue up in a
 * separate toast window, which shows them in turn. The window is looked up afresh on each access,
 * because a daily refresh reopens it.
 */
#include "game/tasks/TaskMainUI.h"
#include "engine/core/Random.h"
#include "game/tasks/TaskNoticeUI.h"
#include "game/tasks/TaskWindows.h"
#include "tests/game/ui/HomeFixture.h"

namespace Game::UI {
namespace {

// Name of the opened instance as click paths need it; the window is opened without the suffix.
constexpr const char* kWindow = "TaskMainUI(Clone)";

class TaskMainUITest : public Testing::HomeFixture {
protected:
    // The order matters: the seed and the level have to be set before the module opens, because
    // opening it creates the day's tasks from them.
    TaskMainUITest() {
        TaskWindows::RegisterTemplates();
        engine::Random::InitState(7);
        tasks.Init();
        Data().playerInfo.playerLevel = 4;
        player->OpenModule(ModuleId::Task);
    }
    TaskMainUI* Window() const { return ui.FindWindow<TaskMainUI>(); }
    // The task ids of the daily rows, top to bottom.
    std::vector<int> RowIds() const {
        std::vector<int> ids;
        for (TaskItemUI* row : Window()->taskItems) ids.push_back(row->record.taskID);
        return ids;
    }
    // Raises the full target, which finishes the task whatever progress it had. Other open tasks
    // of the same type advance with it.
    void Finish(int id) {
        TaskRecord* record = tasks.GetTask(id);
        tasks.OnTaskEvent(static_cast<TaskEventType>(record->taskType), record->conditionValue, -1);
    }
};

TEST_F(TaskMainUITest, TheMainScreensTaskButtonOpensTheDaysRowsWithClaimableOnesFirst) {
    EnterHome(1);
    // Finished but not claimed, so task 7 moves to the top while the progress text still reads
    // 0/6: it counts claims.
    Finish(7);
    ASSERT_NE(ui.FindWindow<TaskNoticeUI>(), nullptr); // the toast lets the tap through
    ASSERT_TRUE(Click("MainUI(Clone)/BtnRoot/GridBtnRoot/TaskBtn"));
    ASSERT_NE(Window(), nullptr);
    const std::vector<int> ids = RowIds();
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.front(), 7);
    EXPECT_EQ(Window()->taskProgressTxt->text(), "0/6");
    EXPECT_TRUE(Window()->taskItems.front()->finishTaskRoot->activeSelf());
    EXPECT_FALSE(Window()->taskItems.back()->finishTaskRoot->activeSelf());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "dailyBoxRewardId = "));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_task number=1"), 1);
}

TEST_F(TaskMainUITest, ClaimingARowMovesItDownAndReportsItsPlace) {
    Finish(7);
    ui.Open("TaskMainUI");
    // The rows share one object name, so the path leads to the top one. That is task 7, as it is
    // the claimable row.
    ASSERT_TRUE(Click(std::string(kWindow) + "/Panel/TaskBg/TaskScrollView/TaskRoot/TaskItemUI(Clone)/FinishTaskRoot"));
    EXPECT_TRUE(tasks.IsTaskRewardClaimed(7));
    EXPECT_EQ(RowIds().back(), 7);
    EXPECT_TRUE(Window()->taskItems.back()->getRewardTaskRoot->activeSelf());
    EXPECT_EQ(Window()->taskProgressTxt->text(), "1/6");
    const TaskRecord* task = tasks.GetTask(7);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_claim_task_reward type=1 state=1 count=6 count_total=6 task=7 "
                         "reward=" +
                         std::to_string(task->rewardType) + " number=" + std::to_string(task->rewardValue)),
              1);
    EXPECT_EQ(Window()->taskItems.size(), 6u); // the old rows went
}

TEST_F(TaskMainUITest, TheBoxShowsItsTipUntilEveryTaskIsClaimedThenGrantsAndShowsTheAllDoneTip) {
    ui.Open("TaskMainUI");
    // With tasks still unclaimed, a click on the box explains its content and grants nothing.
    Window()->OnDailyBoxBtnClick();
    EXPECT_FALSE(tasks.IsDailyBoxClaimed());
    EXPECT_TRUE(IsOpen("RewardBoxTipUI"));
    ui.Close("RewardBoxTipUI");
    for (int id : {1, 2, 4, 5, 6, 7}) {
        Finish(id);
        // Claimed through the module and not by clicks, so the red point checked below shows that
        // the open screen keeps up with changes made elsewhere.
        tasks.ClaimTaskReward(id);
    }
    EXPECT_TRUE(Window()->dailyRedPointObj->activeSelf());
    Window()->OnDailyBoxBtnClick();
    EXPECT_TRUE(tasks.IsDailyBoxClaimed());
    EXPECT_NE(Window()->allDoneTip, nullptr);
    // The claim alone does not switch the box to its received look; the event at the end of the
    // reward display does.
    ui.SendEvent(GameEventId::GET_DAY_TASK_BOX_REWARD_END);
    EXPECT_FALSE(Window()->dailyBoxRootObj->activeSelf());
    EXPECT_TRUE(Window()->dailyGetObj->activeSelf());
}

TEST_F(TaskMainUITest, ThreeTasksFinishedInOneFrameToastOneAfterAnotherThenTheToastCloses) {
    for (int id : {5, 4}) Finish(id); // the first also finishes task 1, of the same type
    auto* notice = ui.FindWindow<TaskNoticeUI>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->queue.size(), 3u);
    // The first frame takes task 1 off the queue and shows it, which leaves two waiting.
    Frames(1);
    EXPECT_EQ(notice->queue.size(), 2u);
    EXPECT_EQ(notice->taskItemUI->record.taskID, 1);
    // A toast stays about three seconds, so 182 frames bring up task 5. The 364 frames after that
    // cover tasks 5 and 4, and the empty queue then closes the window.
    Frames(60 * 3 + 2);
    EXPECT_EQ(notice->taskItemUI->record.taskID, 5);
    Frames(60 * 6 + 4);
    EXPECT_EQ(ui.FindWindow<TaskNoticeUI>(), nullptr);
}

TEST_F(TaskMainUITest, TheDailyRefreshReopensTheScreenWithTheNewDay) {
    Finish(5);
    tasks.ClaimTaskReward(5);
    ui.Open("TaskMainUI");
    // One of the six tasks was claimed, so the text would read 1/6 if the old day were still
    // shown.
    tasks.RefreshDailyTasks();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->taskProgressTxt->text(), "0/6");
}

} // namespace
} // namespace Game::UI
