#pragma once

#include "game/core/types/ActivityType.h"

#include <string>

namespace Game {

// The timed activities as the player module reaches them; the activity module implements it and
// is the current one while it lives.
class RunningActivities {
public:
    // The live activities, or null without an activity module.
    static RunningActivities* Get() { return current_; }

    RunningActivities(const RunningActivities&) = delete;
    RunningActivities& operator=(const RunningActivities&) = delete;

    // Adds points to the kind's activity; whether it took them.
    virtual bool AddPoints(ActivityType type, int points) = 0;
    virtual bool IsActivityRunning(ActivityType type) const = 0;
    // The icon of the kind's token.
    virtual std::string GetTokenIcon(ActivityType type) const = 0;

protected:
    RunningActivities() { current_ = this; }
    // A destroyed module never stays reachable through Get.
    virtual ~RunningActivities() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline RunningActivities* current_ = nullptr;
};

} // namespace Game
