#pragma once

namespace Game {

// Kinds of day and week resets raised by the server time module (TwoDay is never raised).
enum class RefreshPeriod {
    OneDay = 0,
    TwoDay = 1,
    OneWeek = 2,
    OneUTCWeek = 3,
    OneUTCDay = 4
};

} // namespace Game
