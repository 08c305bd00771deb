#pragma once

#include <cstdint>

namespace Game {

// Origin of a grant, passed on to analytics; Undefine is not reported.
enum class RewardSource : std::int32_t {
    Undefine = 0,
    DayTask = 1,
    WeekTask = 2,
    SetStoreTreasure = 3,
    ThemeReward = 4,
    UpLevel = 5,
    BrickCarnival = 6,
    BP = 7,
    ThemeModel = 8,
    NewPlayerGift = 9,
    MasterPathGift = 10,
    DailyGift = 11,
    HighBp = 12,
    HighBrickCarnival = 13,
    RemoveAdPack = 14,
    PowerStore = 15,
    PowerPopUI = 16,
    Vip = 17,
    ActivityTheme = 18,
    ModelTrip = 19,
    DailyActivity = 20,
    CheckIn = 21,
    DiamondStore = 22,
    FinishModel = 23,
    MessageBox = 24,
    OpenBox = 25,
    DailyFreeSet = 26,
};

} // namespace Game
