#pragma once

#include <cstdint>

namespace Game {

// Features that open during play; AllEnd closes the list.
enum class ModuleId : std::int32_t {
    Undefine = 0,
    Task = 1,
    Store = 2,
    Theme = 3,
    Avatar = 4,
    Replay = 5,
    Library = 6,
    Power = 7,
    WeekTask = 8,
    SetSale = 9,
    TipsItem = 10,
    Ranking = 11,
    BattlePass = 12,
    Spin = 13,
    Gift = 14,
    Vip = 15,
    DiamondShop = 16,
    NewPlayerGift = 17,
    Rating = 18,
    SeasonActivity = 19,
    Mail = 20,
    CheckIn = 21,
    DailyAdSet = 22,
    AllEnd = 23,
};

} // namespace Game
