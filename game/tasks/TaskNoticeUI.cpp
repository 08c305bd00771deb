/*
 * Plays finished-task toasts from a queue through a single reused row. Each update either counts
 * down the toast on screen or, once its time is spent, shows the next record, and it closes the
 * window when the queue is empty.
 */
#include "game/tasks/TaskNoticeUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void TaskNoticeUI::AddFinishTask(const TaskRecord& task) { queue.push_back(task); }

void TaskNoticeUI::OnCreate(const std::any&) {
    // ShowNext puts the row back at this height, so it is read once from the template before any
    // toast runs.
    if (taskItemUI) baseY = taskItemUI->transform()->localPosition().y;
}

void TaskNoticeUI::OnUpdate() {
    UIObject::OnUpdate();
    if (remainingTime > 0.0f) {
        remainingTime -= engine::Time::deltaTime();
        return;
    }
    if (queue.empty())
        Close();
    else
        ShowNext();
}

void TaskNoticeUI::ShowNext() {
    if (taskItemUI) {
        taskItemUI->Init(queue.front());
        taskItemUI->transform()->SetLocalPosition({0.0f, baseY, 0.0f});
        // The row may still be active from the previous toast; switching it off and on makes it go
        // through enabling again.
        taskItemUI->gameObject()->SetActive(false);
        taskItemUI->gameObject()->SetActive(true);
    }
    queue.pop_front();
    remainingTime = closeTime;
}

void TaskNoticeUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 90, false);
    auto* window = root.AddComponent<TaskNoticeUI>();
    root.AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false; // taps reach the screen below
    engine::GameObject* row = engine::GameObject::Create("TaskItemUI", root.transform());
    TaskItemUI::BuildTemplate(*row);
    window->taskItemUI = row->GetComponent<TaskItemUI>();
    row->transform()->SetLocalPosition({0.0f, 760.0f, 0.0f});
}

} // namespace Game::UI
