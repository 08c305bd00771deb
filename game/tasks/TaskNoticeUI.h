#pragma once

#include "game/core/window/UIObject.h"
#include "game/tasks/TaskItemUI.h"

#include <deque>

namespace Game::UI {

// The window "TaskNoticeUI": shows each newly finished task as a toast, one after another,
// and closes `closeTime` after the last one started.
class TaskNoticeUI : public UIObject {
public:
    engine::Ref<TaskItemUI> taskItemUI;
    float closeTime = 3.0f;

    // Queues a copy of the finished task for its toast.
    void AddFinishTask(const TaskRecord& task);
    void OnCreate(const std::any& param) override;
    // Counts down the shown toast, then shows the next or closes.
    void OnUpdate() override;

    static void BuildTemplate(engine::GameObject& root);

    std::deque<TaskRecord> queue;
    float remainingTime = 0.0f;
    float baseY = 0.0f;

private:
    void ShowNext();
};

} // namespace Game::UI
