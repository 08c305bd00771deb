#pragma once

#include "engine/text/DateTime.h"
#include "game/activities/ActivityBase.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"
#include "game/core/types/ActivityType.h"

#include <any>
#include <set>
#include <string>

namespace Game {

// Stand-in for the timed-activity module until its subsystem is built: it holds no activity.
class ActivityMgr : public Singleton<ActivityMgr> {
public:
    void Init() { PlaceholderCalls::Record("ActivityMgr.Init"); }
    ActivityBase* GetActivity(ActivityType) { return nullptr; }
    bool AddPoints(ActivityType type, int points) {
        PlaceholderCalls::Record("ActivityMgr.AddPoints(" + std::to_string(static_cast<int>(type)) + "," +
                                 std::to_string(points) + ")");
        return false;
    }
    // Scripted: the activities that run (none by default).
    bool IsActivityRunning(ActivityType type) const { return running.contains(type); }
    bool IsCompleted(ActivityType) const { return false; }
    engine::DateTime GetEndTime(ActivityType) const { return engine::DateTime::MinValue; }
    std::string GetButtonIcon(ActivityType) const { return ""; }
    void OpenUI(ActivityType type, const std::any&) {
        PlaceholderCalls::Record("ActivityMgr.OpenUI(" + std::to_string(static_cast<int>(type)) + ")");
    }
    bool TryAutoPopupAny() {
        PlaceholderCalls::Record("ActivityMgr.TryAutoPopupAny");
        return false;
    }
    std::set<ActivityType> running;
    std::string GetTokenIcon(ActivityType) { return ""; }
    void RefreshActivityStates() { PlaceholderCalls::Record("ActivityMgr.RefreshActivityStates"); }
};

} // namespace Game
