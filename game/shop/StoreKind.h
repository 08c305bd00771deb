#pragma once

namespace Game {

// The kind of screen that asks the coin exchange for a missing amount.
enum class StoreKind {
    CoinStore = 0,
    ThemeModel = 1,
    AvatarStore = 2
};

} // namespace Game
