#pragma once

#include "engine/math/Vector.h"

namespace Game {

// What the build play asks of the view rotation controller.
class IRotateObject {
public:
    virtual ~IRotateObject() = default;
    // Drops the player's turn of the view.
    virtual void ResetRotation() = 0;
    // The local position the view returns to.
    virtual void SetRestPosition(const engine::Vector3& position) = 0;
};

} // namespace Game
