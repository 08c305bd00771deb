#pragma once

#include "engine/text/DateTime.h"
#include "game/activities/ActivityState.h"
#include "game/core/types/ActivityType.h"

#include <cstdint>

namespace Game {

// One schedule entry of the ActivityTime table; its state is set only by the activity module.
struct ActivityInfo {
    ActivityType type = ActivityType::None;
    std::int32_t activityID = 0;
    std::int32_t version = 0;
    std::int32_t startPart = 0;
    engine::DateTime startTime = engine::DateTime::MaxValue;
    engine::DateTime endTime = engine::DateTime::MinValue;
    ActivityState state = static_cast<ActivityState>(0);
};

} // namespace Game
