#pragma once

#include <cstdint>

namespace Game {

// Kinds of timed activities.
enum class ActivityType : std::int32_t {
    None = 0,
    BattlePass = 1,
    Spin = 2,
    ModelTrip = 3,
    DailyActivity = 4,
    SeasonActivity = 99,
};

} // namespace Game
