#pragma once

#include <cstdint>

namespace Game {

// The tabs of the shop window (its open parameter).
enum class ShopTab : std::int32_t {
    None = 0,
    Diamond = 1,
    Power = 2
};

} // namespace Game
