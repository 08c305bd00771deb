#pragma once

#include "game/activities/ActivityBase.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"
#include "game/core/types/ActivityType.h"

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
    bool IsActivityRunning(ActivityType) { return false; }
    std::string GetTokenIcon(ActivityType) { return ""; }
    void RefreshActivityStates() { PlaceholderCalls::Record("ActivityMgr.RefreshActivityStates"); }
};

} // namespace Game
