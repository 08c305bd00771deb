#pragma once

#include <cstdint>

namespace Game {

// Ad formats of the facade.
enum class AdFormat : std::int32_t {
    Video = 1,
    Interstitial = 2,
    Banner = 3,
    Native = 4,
};

} // namespace Game
