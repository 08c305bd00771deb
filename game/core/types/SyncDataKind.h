#pragma once

#include <cstdint>

namespace Game {

// Parts of the player data that can be queued for saving; None only marks a change.
enum class SyncDataKind : std::int32_t {
    None = -1,
    PlayerInfo = 0,
    ServerTime = 1,
    FinishGuide = 2,
    OpenModule = 3,
    OpenSet = 4,
    ThemeData = 5,
    Task = 6,
    WeekTask = 7,
    ModelTripData = 8,
    DailyActivityData = 9,
    BattlePassData = 10,
    SpinData = 11,
    All = 12,
};

} // namespace Game
