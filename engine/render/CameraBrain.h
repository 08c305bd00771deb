#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

// Sits on a camera's object and, after every object has moved in a frame, puts the camera where
// the live virtual camera is; without a live one the camera stays where it was.
class CameraBrain : public MonoBehaviour {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) = default;

protected:
    void LateUpdate() override;
};

} // namespace engine
