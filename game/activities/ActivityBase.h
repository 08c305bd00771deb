#pragma once

#include "engine/text/DateTime.h"
#include "game/activities/ActivityInfo.h"

#include <any>
#include <cstdint>
#include <string>

namespace Game {

// Base of the timed activities: the schedule entry it was last started with; the activity
// module talks to an activity only through these operations.
class ActivityBase {
public:
    virtual ~ActivityBase() = default;

    virtual engine::DateTime GetEndTime() const { return engine::DateTime::MinValue; }
    virtual bool IsCompleted() const { return false; }
    // Keeps the entry and its activity id; every override calls this first.
    virtual void Init(const ActivityInfo& info);
    // Sprite name of the activity's token item.
    virtual std::string GetTokenIcon() const { return ""; }
    // Window name of the activity's screen.
    virtual std::string GetUIName() const { return ""; }
    // Called at every new UTC day, also after the entry ended.
    virtual void OnDayRefresh() {}
    // Opens the activity's window with the argument.
    virtual void OpenUI(const std::any&) {}
    // Called when the running entry ends.
    virtual void OnEnd() {}
    // Opens the activity's window by itself when something is pending; true when it did.
    virtual bool TryAutoPopup() { return false; }
    // True when the points were taken.
    virtual bool AddPoints(int) { return false; }
    // Sprite name of the main screen's entrance icon.
    virtual std::string GetButtonIcon() const { return ""; }

    std::int32_t GetId() const { return activityId; }

    ActivityType activityType = ActivityType::None;
    std::int32_t activityId = 0;
    const ActivityInfo* activityInfo = nullptr;
};

} // namespace Game
