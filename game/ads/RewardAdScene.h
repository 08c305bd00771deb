/*
 * Numbers the places that can offer a rewarded video, with explicit values so that reordering
 * entries changes none of them.
 */
#pragma once

#include <cstdint>

namespace Game {

// Placements of rewarded videos.
enum class RewardAdScene : std::int32_t {
    None = 0,
    FreePower = 1,
    FreeKey = 2,
    ModelTips = 3,
    BpScene = 4,
    DailyActivity = 5,
    LevelUpBonus = 6,
    SeriesComplete = 7,
    SevenDayReward = 8,
    DailyAdSet = 9,
    InterstitialAdReplacement = 10,
};

} // namespace Game
