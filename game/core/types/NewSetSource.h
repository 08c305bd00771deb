#pragma once

#include <cstdint>

namespace Game {

// Where a newly obtained set came from.
enum class NewSetSource : std::int32_t {
    None = 0,
    CardChoiceUI = 1,
    BuyLimitedSale = 2,
    BuyTreasureChest = 3,
    ThemeScene = 4,
    SpinUI = 5,
    BattlePassUI = 6,
    NewYorkGift = 7,
    CheckIn = 8,
    DailyAdSet = 9,
};

} // namespace Game
