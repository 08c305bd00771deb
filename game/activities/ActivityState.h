#pragma once

#include <cstdint>

namespace Game {

// Where a schedule entry stands on the server's clock; 0 until a state pass accepted it.
enum class ActivityState : std::int32_t {
    NotStarted = 1,
    Running = 2,
    Ended = 3,
};

} // namespace Game
