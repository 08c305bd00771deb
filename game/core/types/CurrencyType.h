/*
 * Numbers the currencies; the values match ItemType only up to POWER, so a plain cast between the
 * two fails from 7 on.
 */
#pragma once

#include <cstdint>

namespace Game {

// Currencies held in the player model.
enum class CurrencyType : std::int32_t {
    Undefine = 0,
    LIKE = 1,
    DIAMOND = 2,
    COIN = 3,
    KEY = 4,
    SET = 5,
    POWER = 6,
    TIPITEM = 7,
    DAY_LIKE = 8,
    WEEK_LIKE = 9,
    ICON_COIN = 10,
    BANNER_COIN = 11,
    BACKGROUND_COIN = 12,
    DRAWING_COIN = 13,
    EFFECT_COIN = 14,
    DESKTOP_COIN = 15,
    TRAY_COIN = 16,
};

} // namespace Game
