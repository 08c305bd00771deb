#pragma once

#include <cstdint>

namespace Game {

// Kinds of timed activities.
enum class ActivityType : std::int32_t {
    BattlePass = 1,
    Spin = 2,
    ModelTrip = 3,
    DailyActivity = 4,
};

} // namespace Game
