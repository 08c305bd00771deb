/*
 * Turns the model under a one-finger drag on each frame and lets callers pan the child camera,
 * which Start must find before PanCamera has any effect.
 */
#include "game/collection/ThemeCameraOpt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace Game::UI {

void ThemeCameraOpt::Start() { camera_ = gameObject()->GetComponentInChildren<engine::Camera>(); }

void ThemeCameraOpt::Update() {
    if (!modelRoot || engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    modelRoot->Rotate(engine::Vector3(0.0f, -rotateSpeed * touch.deltaPosition.x, 0.0f));
}

void ThemeCameraOpt::PanCamera(float deltaX, float deltaY) {
    if (!camera_) return;
    engine::Transform* view = camera_->transform();
    engine::Vector3 position = view->localPosition();
    // The result is clamped, not the delta: at x 9.9 with the default speed, a delta of -50 asks
    // for 10.4 and stops at 10.
    position.x = std::clamp(position.x - deltaX * panSpeed, moveRangeX.x, moveRangeX.y);
    position.y = std::clamp(position.y - deltaY * panSpeed, moveRangeY.x, moveRangeY.y);
    view->SetLocalPosition(position);
}

} // namespace Game::UI
