/*
 * Numbers the item kinds, with Undefine at zero as the default of a reward group. Several names
 * also occur in CurrencyType under other numbers, so convert by name and not by value.
 */
#pragma once

#include <cstdint>

namespace Game {

// Kinds of grantable items.
enum class ItemType : std::int32_t {
    Undefine = 0,
    LIKE = 1,
    DIAMOND = 2,
    COIN = 3,
    KEY = 4,
    SET = 5,
    POWER = 6,
    TREASURE_BOX = 7,
    TIPITEM = 8,
    EXP = 9,
    PLAYER_ICON = 10,
    PLAYER_BANNER = 11,
    PLAYER_BACKGROUND = 12,
    WEEK_TASK_EXP = 13,
    BP_EXP = 14,
    BP_PREMUIM = 15,
    GIFT_VIP = 16,
    UNLIMIT_POWER = 17,
    // From here to TRAY_COIN each value is 8 above its CurrencyType namesake, as in 18 against 10.
    ICON_COIN = 18,
    BANNER_COIN = 19,
    BACKGROUND_COIN = 20,
    DRAWING_COIN = 21,
    EFFECT_COIN = 22,
    DESKTOP_COIN = 23,
    TRAY_COIN = 24,
    REMOVE_AD = 25,
    INGAME_DRAWING = 26,
    INGAME_EFFECT = 27,
    INGAME_DESKTOP = 28,
    INGAME_TRAY = 29,
    SEASON_COIN = 30,
    SEASON_SCORE = 31,
    PUZZLE_COIN = 32,
    BP_COIN = 33,
    MULTIPLE_SETS = 34,
    COMPLETE_CHAPTER = 35,
};

} // namespace Game
