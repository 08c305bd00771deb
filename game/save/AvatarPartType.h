#pragma once

#include <cstdint>

namespace Game {

// Kinds of avatar and in-game skin items.
enum class AvatarPartType : std::int32_t {
    Undefine = 0,
    Icon = 1,
    Banner = 2,
    Background = 3,
    Drawing = 4,
    Effect = 5,
    Desktop = 6,
    Tray = 7,
};

} // namespace Game
