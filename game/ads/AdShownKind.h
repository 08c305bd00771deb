#pragma once

#include <cstdint>

namespace Game {

// Kind of ad the last interstitial request went for.
enum class AdShownKind : std::int32_t {
    None = -1,
    NoAd = 0,
    Interstitial = 1,
    Native = 2,
    Reward = 3,
    NoNetWork = 4,
};

} // namespace Game
