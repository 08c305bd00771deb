#pragma once

#include <cstdint>

namespace Game {

// Game moments that may show an interstitial.
enum class InterstitialAdScene : std::int32_t {
    None = 0,
    EnterBattle = 1,
    FinishModel = 2,
};

} // namespace Game
