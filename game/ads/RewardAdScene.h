#pragma once

#include <cstdint>

namespace Game {

// Placements of rewarded videos.
enum class RewardAdScene : std::int32_t {
    FreeKey = 2,
    DailyActivity = 5,
    LevelUpBonus = 6,
    SeriesComplete = 7,
    SevenDayReward = 8,
    DailyAdSet = 9,
};

} // namespace Game
