#pragma once

#include <cstdint>

namespace Game {

// Placements of rewarded videos.
enum class RewardAdScene : std::int32_t {
    LevelUpBonus = 6,
    SeriesComplete = 7,
};

} // namespace Game
