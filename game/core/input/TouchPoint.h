#pragma once

#include "engine/math/Vector.h"

namespace Game {

// One finger's touch as the touch handlers see it.
struct TouchPoint {
    int fingerId = 0;
    engine::Vector2 position{0.0f, 0.0f}; // screen pixels
    bool isOverUI = false;
};

} // namespace Game
