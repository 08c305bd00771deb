#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Game {

// Development helper: dragging with the secondary mouse button turns the object about
// its local vertical axis.
class ObjectController : public engine::MonoBehaviour {
public:
    float rotationSpeed = 0.5f;
    engine::Vector3 lastMousePosition{0.0f};
    engine::Vector3 currentMousePosition{0.0f};

protected:
    void Update() override;
};

} // namespace Game
