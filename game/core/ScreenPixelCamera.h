#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Keeps the camera on its object looking at the screen-space canvases with one world unit
// per screen pixel, so screen and world points of the UI convert through it exactly.
class ScreenPixelCamera : public engine::MonoBehaviour {
public:
    static constexpr float kDistance = 100.0f;

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

} // namespace Game
