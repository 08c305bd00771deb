/*
 * Turns one transform by horizontal swipes and zooms the main camera by pinching. Update sorts the
 * input: two fingers go to Pinch, otherwise a press and its release are compared for a swipe,
 * which starts the QuarterTurn coroutine. busy_ spans that coroutine, and while it is set both
 * swipes and pinches are ignored.
 */
#include "game/build/RotateOnSwipe.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/build/ViewInputRule.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Input;

void RotateOnSwipe::StartTurn(float angle) {
    if (busy_) return;
    busy_ = true;
    StartCoroutine(QuarterTurn(angle));
}

engine::Routine RotateOnSwipe::QuarterTurn(float angle) {
    engine::Transform* self = transform();
    const engine::Quaternion start = self->localRotation();
    const engine::Quaternion end =
        engine::QuaternionUtil::Euler(self->localEulerAngles() + engine::Vector3(0.0f, angle, 0.0f));
    // A _rotateTime of 0 skips the loop, so the division is not reached and the turn ends at once
    // through the last SetLocalRotation.
    for (float elapsed = 0.0f; elapsed < _rotateTime; elapsed += engine::Time::deltaTime()) {
        self->SetLocalRotation(glm::slerp(start, end, elapsed / _rotateTime));
        co_await engine::NextFrame();
    }
    self->SetLocalRotation(end);
    busy_ = false;
}

void RotateOnSwipe::Pinch() {
    const engine::Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    const float distance = glm::length(first.position - second.position);
    const auto began = [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; };
    const auto moved = [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Moved; };
    // The frame in which a finger lands only stores the distance; the old one belongs to an
    // earlier pinch and would make the zoom jump.
    if (!began(first) && !began(second)) {
        if (!moved(first) && !moved(second)) return;
        // Spreading the fingers from 200 to 260 pixels in a 0.02 s frame takes zoomCurrent from 40
        // to 38.8, which puts the camera at z -38.8.
        zoomCurrent =
            std::clamp(zoomCurrent - (distance - touchDistance_) * engine::Time::deltaTime(), zoomMin, zoomMax);
        if (engine::Camera* camera = engine::Camera::main())
            camera->transform()->SetLocalPosition({0.0f, 0.0f, -zoomCurrent});
    }
    touch0_ = first.position;
    touch1_ = second.position;
    touchDistance_ = distance;
}

void RotateOnSwipe::Update() {
    if (busy_) return;
    if (Input::touchCount() == 2) {
        Pinch();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (!ViewInputRule::AcceptsPointer()) {
            engine::Debug::Log("点击到UI");
        } else {
            pressPosition_ = Input::mousePosition();
            pressed_ = true;
        }
    }
    if (Input::GetMouseButtonUp(0) && pressed_) {
        pressed_ = false;
        const float dx = Input::mousePosition().x - pressPosition_.x;
        if (std::abs(dx) > kSwipeThreshold) dx > 0.0f ? RotateLeft() : RotateRight();
    }
}

} // namespace Game
