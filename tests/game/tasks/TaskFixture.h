#pragma once

#include "engine/core/Random.h"
#include "game/tasks/TaskMgr.h"
#include "game/tasks/TaskWindows.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::Testing {

// A new player whose task module is bound, with the task windows registered and a seeded
// random generator.
class TaskFixture : public ScreenFixture {
protected:
    TaskFixture() {
        UI::TaskWindows::RegisterTemplates();
        engine::Random::InitState(7);
        tasks.Init();
    }
    void SetLevel(int level) { Data().playerInfo.playerLevel = level; }
    // Opens the task module at a level, which creates the day's tasks.
    void OpenTasks(int level) {
        SetLevel(level);
        player->OpenModule(ModuleId::Task);
    }
    std::vector<int> TaskIds() const {
        std::vector<int> ids;
        for (const auto& [id, record] : tasks.taskData->taskDic) ids.push_back(id);
        return ids;
    }
    // Raises the events that finish the task.
    void Finish(int id) {
        TaskRecord* record = tasks.GetTask(id);
        tasks.OnTaskEvent(static_cast<TaskEventType>(record->taskType), record->conditionValue - record->curValue, -1);
    }
    // The server clock answers at the engine clock, which runs the refresh checks.
    void SyncServerTime() { server->OnServerTimeText(engine::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")); }
};

} // namespace Game::Testing
