#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace Game::UI {

// Turns a theme scene's diorama under a one-finger drag and pans its camera within bounds.
class ThemeCameraOpt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> modelRoot;
    float rotateSpeed = 0.1f;
    float panSpeed = 0.01f;
    float zoomSpeed = 0.1f;
    engine::Vector2 moveRangeX{-10.0f, 10.0f};
    engine::Vector2 moveRangeY{-10.0f, 10.0f};
    engine::Vector2 zoomRange{5.0f, 20.0f};

    // Moves the camera's local x and y against the screen delta, clamped to the move ranges.
    void PanCamera(float deltaX, float deltaY);
    engine::Camera* camera() const { return camera_.get(); }

protected:
    void Start() override;
    // Exactly one moving touch turns `modelRoot` about its up axis.
    void Update() override;

private:
    engine::Ref<engine::Camera> camera_;
};

} // namespace Game::UI
