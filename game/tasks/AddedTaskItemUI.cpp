/*
 * Fills an added task row on top of the shared task row, picks which state root is visible and
 * limits claiming to one task. Init stores the two ids, and the click handler later compares the
 * row's own task with the claimable one.
 */
#include "game/tasks/AddedTaskItemUI.h"

#include "engine/core/GameObject.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tasks/TaskMgr.h"

namespace Game::UI {

void AddedTaskItemUI::Init(const TaskRecord& task, int firstClaimable, int firstUnclaimed) {
    firstClaimableId = firstClaimable;
    firstUnclaimedId = firstUnclaimed;
    TaskMgr* tasks = TaskMgr::Instance();
    if (!tasks || !Fill(task, tasks->IsWeekTaskOpen(), false)) return;
    const bool claimed = tasks->IsTaskRewardClaimed(task.taskID);
    if (claimed)
        ShowOnly(getRewardTaskRoot);
    else
        ShowOnly(tasks->IsTaskDone(task.taskID) ? finishTaskRoot : inTaskRoot);
    // With first unclaimed id 12, task 12 is unlocked, an unclaimed 13 is locked, and a claimed 11
    // shows no lock.
    if (LockImg) LockImg->SetActive(!claimed && task.taskID != firstUnclaimed);
}

void AddedTaskItemUI::OnGetTaskRewardBtnClick() {
    TaskMgr* tasks = TaskMgr::Instance();
    if (!tasks || record.taskID != firstClaimableId) return;
    tasks->ClaimTaskReward(record.taskID);
    // The index and list sizes are read after the claim, so the report describes the lists as the
    // claim left them.
    const int index = tasks->GetTaskIndex(record.taskID, true);
    const auto listed = tasks->claimableTasks.size() + tasks->ongoingTasks.size() + tasks->claimedTasks.size();
    ReportClaim(2, index, index + static_cast<int>(listed));
}

void AddedTaskItemUI::BuildTemplate(engine::GameObject& root) {
    auto* row = root.AddComponent<AddedTaskItemUI>();
    BuildRow(root, *row);
    row->LockImg =
        WindowBuilder::Panel("LockImg", root.transform(), {0, 0}, {900, 170}, engine::Color(0.2f, 0.2f, 0.25f, 0.6f))
            ->gameObject();
}

} // namespace Game::UI
