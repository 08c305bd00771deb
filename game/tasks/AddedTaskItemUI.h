#pragma once

#include "game/tasks/TaskItemUI.h"

namespace Game::UI {

// One added task row: as a daily row, locked until it is the first unclaimed added task;
// only the first claimable one can be claimed.
class AddedTaskItemUI : public TaskItemUI {
public:
    engine::Ref<engine::GameObject> LockImg;

    using TaskItemUI::Init;
    // Shows the task with the first claimable (a) and first unclaimed (b) added task ids.
    void Init(const TaskRecord& task, int firstClaimable, int firstUnclaimed);
    void OnGetTaskRewardBtnClick() override;

    static void BuildTemplate(engine::GameObject& root);

    int firstClaimableId = -1;
    int firstUnclaimedId = -1;
};

} // namespace Game::UI
