#pragma once

#include "engine/text/DateTime.h"
#include "game/core/Singleton.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/ModuleId.h"
#include "game/core/types/RewardSource.h"
#include "game/core/types/TaskEventType.h"
#include "game/net/RefreshPeriod.h"
#include "game/save/TaskData.h"
#include "game/save/WeekTaskData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class TaskRandom_TableItem;

// The daily tasks, the daily box, the added tasks opened after it and the week score with
// its rewards, kept in the player model's two task records.
class TaskMgr : public Singleton<TaskMgr> {
public:
    // Follows the player module's task progress, finished parts, completed models and opened modules.
    TaskMgr();
    ~TaskMgr() override;

    // Binds the player model's task records and listens to the day and week refreshes.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // A new local day refreshes the daily tasks, a new local week the week rewards.
    void OnRefresh(RefreshPeriod period);
    // Adds progress to the unfinished tasks of the type; a task reaching its target is toasted.
    void OnTaskEvent(TaskEventType type, int amount, int parameter);
    // Counts finished parts, which choose the next day's tasks.
    void AddPartCount(int amount);
    void AddCompletedModel(int modelId);
    void AddWeekScore(int amount);
    // Replaces the day's tasks, box and claims by new ones (module Task open only).
    void RefreshDailyTasks();
    // Replaces the week's score and rewards; `start` sets the opening time once.
    void RefreshWeekTasks(std::optional<engine::DateTime> start = std::nullopt);
    // A finished task, the daily box or a reached week reward waits to be claimed.
    bool HasAnythingToClaim() const;

    // Grants the task's reward, opens the next added task and adds the week score; false
    // when the task is missing, closed, incomplete or claimed.
    bool ClaimTaskReward(int id);
    // Grants the daily box once enough tasks are claimed and opens the first added task.
    void ClaimDailyBox();
    // Grants the unclaimed week reward of the threshold.
    void ClaimWeekScoreReward(int threshold);
    // Sorts the regular tasks into claimable, ongoing and claimed.
    void RebuildTaskLists();

    bool IsTaskDone(int id) const;
    bool IsTaskComplete(int id) const;
    bool IsTaskRewardClaimed(int id) const;
    bool IsAddedTask(int id) const;
    bool HasAddedTasks() const;
    TaskRecord* GetTask(int id) const;
    int CountTasksOfType(int type) const;
    std::string GetTaskDescription(int id) const;
    int GetClaimedTaskCount() const;
    int GetRequiredTaskCount() const;
    int GetDailyBoxId() const;
    bool IsDailyBoxClaimed() const;
    bool CanClaimDailyBox() const;
    bool IsDailyBoxDone() const;
    bool IsWeekTaskOpen() const;
    bool IsWeekPanelShown() const;
    bool HasClaimableWeekReward() const;
    bool AllWeekScoreRewardsReached() const;
    std::vector<TaskRecord*> GetAddedTaskList() const;
    int GetFirstUnclaimedAddedTaskId() const;
    int GetFirstClaimableAddedTaskId() const;
    // 1-based place in the day's tasks (regular), 0-based place among the added; -1 when absent.
    int GetTaskIndex(int id, bool added) const;
    // The score a claimed task adds to the week (0 without its row).
    static int TaskScore(int id);
    // The target of a new task of the row at the level.
    static int TargetFor(const TaskRandom_TableItem& row, int level);
    // A POWER or COIN reward of an unfixed row, lowered by level.
    static int ScaledReward(const TaskRandom_TableItem& row, int type, int value, int level);

    TaskData* taskData = nullptr;
    WeekTaskData* weekTaskData = nullptr;
    std::vector<TaskRecord*> claimableTasks;
    std::vector<TaskRecord*> ongoingTasks;
    std::vector<TaskRecord*> claimedTasks;
    int lastShownWeekScore = 0;

private:
    void OnTaskProgress(TaskEventType type, int amount) { OnTaskEvent(type, amount, -1); }
    void OnPartFinished() { AddPartCount(1); }
    void OnModuleOpened(ModuleId id);

    void CreateDailyTasks(int partCount);
    void CreateTasksFromSet(int level, int partCount);
    bool CreateTask(const TaskRandom_TableItem* row, int level, bool added);
    bool CheckTaskDone(TaskRecord& record);
    void ActivateNextAddedTask();
    void GrantDailyBox(int boxId);
    void AddWeekScoreForTask(int id);
    void CreateWeekRewards();
    void GrantReward(ItemType type, int value, RewardSource source, std::function<void()> onShown);
    void MarkTasks() const;
    void MarkWeekTasks() const;
    static int PickDailyBoxId();
    static bool Contains(const std::vector<std::int32_t>& ids, int id);
};

} // namespace Game
