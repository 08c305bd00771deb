#pragma once

#include <cstdint>

namespace Game {

// Kinds of the resource bar's collect animation.
enum class CollectAnimType : std::int32_t {
    NONE = -1,
    POWER = 1,
    GOLD = 2,
    REMOVE_AD = 3,
    DIAMOND = 4,
    CARD = 5,
    BOX = 6,
    RANDOM_CARD = 9,
    CARD_CHIP = 10,
    GOLD_MINUTE = 11,
    RANDOM_CARD_CHIP = 12,
    CAMPSITE_REWARD = 13,
};

} // namespace Game
