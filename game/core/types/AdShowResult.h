#pragma once

#include <cstdint>

namespace Game {

// What a rewarded video reports back to its caller.
enum class AdShowResult : std::int32_t {
    Fail = 0,
    Open = 1,
    Close = 2,
    Click = 3,
    Rewarded = 4,
    InSafeGuard = 5,
    NoNetWork = 6,
};

} // namespace Game
