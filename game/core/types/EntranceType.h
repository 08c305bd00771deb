#pragma once

#include <cstdint>

namespace Game {

// The feature each entrance button of the main screen opens.
enum class EntranceType : std::int32_t {
    Undefine = 0,
    Task = 1,
    Rank = 2,
    Vip = 3,
    Bp = 4,
    BrickCarnival = 5,
    DailyGift = 6,
    MasterPath = 7,
    NewGift = 8,
    Mail = 9,
    ModelTrip = 10,
    SeasonBp = 11,
    SeasonSpin = 12,
    SevenDay = 13,
    DailyAdSet = 14,
    AllEnd = 15,
};

} // namespace Game
