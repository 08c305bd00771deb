#pragma once

#include "engine/text/DateTime.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"
#include "game/core/types/TaskEventType.h"

#include <optional>
#include <string>

namespace Game {

// Stand-in for the task module until its subsystem is built.
class TaskMgr : public Singleton<TaskMgr> {
public:
    void Init() { PlaceholderCalls::Record("TaskMgr.Init"); }
    void OnTaskEvent(TaskEventType type, int amount, int parameter) {
        PlaceholderCalls::Record("TaskMgr.OnTaskEvent(" + std::to_string(static_cast<int>(type)) + "," +
                                 std::to_string(amount) + "," + std::to_string(parameter) + ")");
    }
    void AddPartCount(int n) { PlaceholderCalls::Record("TaskMgr.AddPartCount(" + std::to_string(n) + ")"); }
    void AddCompletedModel(int modelId) {
        PlaceholderCalls::Record("TaskMgr.AddCompletedModel(" + std::to_string(modelId) + ")");
    }
    // Scripted: a task, the daily box or a weekly score reward waits to be claimed.
    bool HasAnythingToClaim() const { return claimable; }
    bool claimable = false;
    void RefreshDailyTasks() { PlaceholderCalls::Record("TaskMgr.RefreshDailyTasks"); }
    void RefreshWeekTasks(std::optional<engine::DateTime> = std::nullopt) {
        PlaceholderCalls::Record("TaskMgr.RefreshWeekTasks");
    }
};

} // namespace Game
