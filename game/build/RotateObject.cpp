/*
 * Pans and turns a view by touch or mouse when no SceneTown is set. Update picks the gesture: two
 * fingers pan, a left drag turns the target and tilts this object, and a right drag pans. The
 * mouse drags work on the movement since the last frame, kept through lastPointer_, and dragging_
 * says whether the press began where a drag may start. Awake saves the position that ResetPos goes
 * back to.
 */
#include "game/build/RotateObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/build/BuildingUI.h"
#include "game/build/SceneTown.h"
#include "game/build/ViewInputRule.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Input;

void RotateObject::Awake() {
    homePosition_ = transform()->localPosition();
    if (target) targetEuler_ = target->localEulerAngles();
}

void RotateObject::MoveInWorld(const engine::Vector3& offset) {
    transform()->SetPosition(transform()->position() + offset);
}

void RotateObject::ShowResetButton(bool visible) const {
    if (!sceneTown) return;
    const auto* hud = dynamic_cast<const BuildingUI*>(sceneTown->buildingUI.get());
    if (hud && hud->resetRotButton) hud->resetRotButton->SetActive(visible);
}

void RotateObject::ResetPos() {
    transform()->SetLocalPosition(homePosition_);
    transform()->SetLocalRotation(engine::QuaternionUtil::identity());
    if (!target) return;
    target->SetLocalRotation(engine::QuaternionUtil::identity());
    // Has to follow the rotation back to 0, or the next LeftDrag would jump to the old tilt.
    pitch_ = 0.0f;
    ShowResetButton(false);
}

void RotateObject::TwoFingers() {
    // Ends a one-finger drag, so lifting one finger does not resume it from an old lastPointer_.
    dragging_ = false;
    const engine::Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    const float distance = glm::length(first.position - second.position);
    const auto began = [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; };
    const auto moved = [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; };
    if (!began(first) && !began(second)) {
        if (!moved(first) && !moved(second)) return;
        // Pans while the fingers keep their distance; a pinch is passed over but still recorded
        // below. The first finger sets the move: 30 pixels at 0.02 seconds give 0.6 units.
        if (std::abs(distance - touchDistance_) <= kTogetherSlack) {
            const float delta = engine::Time::deltaTime();
            MoveInWorld({(first.position.x - touch0_.x) * delta, 0.0f, (first.position.y - touch0_.y) * delta});
        }
    }
    touch0_ = first.position;
    touch1_ = second.position;
    touchDistance_ = distance;
}

void RotateObject::LeftDrag(const engine::Vector2& delta) {
    const float step = rotateSpeed * engine::Time::deltaTime();
    if (target) {
        // Upside down, the same turn would look reversed, so the sign flips to keep following the
        // pointer.
        const float sign = target->up().y < 0.0f ? -1.0f : 1.0f;
        const engine::Quaternion turn = engine::QuaternionUtil::AngleAxis(sign * delta.x * step, {0.0f, -1.0f, 0.0f});
        target->SetLocalRotation(target->localRotation() * turn);
    }
    // The tilt is kept in its own field because Euler angles may read back wrapped, -10 as 350,
    // which would break the clamp.
    pitch_ = std::clamp(pitch_ + delta.y * step, yMinLimit, yMaxLimit);
    transform()->SetLocalRotation(engine::QuaternionUtil::Euler(pitch_, transform()->localEulerAngles().y, 0.0f));
    ShowResetButton(true);
}

void RotateObject::RightDrag(const engine::Vector2& delta) {
    const float time = engine::Time::deltaTime();
    MoveInWorld({delta.x * time, 0.0f, delta.y * time});
    ShowResetButton(true);
}

void RotateObject::Update() {
    // Under an input controller it waits for the controller's modal state, which the build
    // input never enters: there the view is panned and turned by the camera controller.
    if (sceneTown) return;
    if (!ViewInputRule::AcceptsPointer()) return;
    if (Input::touchCount() == 2) {
        TwoFingers();
        return;
    }
    const engine::Vector2 pointer = Input::mousePosition();
    // The release frame counts as left too, so that it ends the left drag below instead of being
    // read as the right button.
    const bool left = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    const int button = left ? 0 : 1;
    if (Input::GetMouseButtonDown(button)) {
        lastPointer_ = pointer;
        dragging_ = !left || pointer.x < kDragArea * static_cast<float>(engine::Screen::width());
    }
    if (Input::GetMouseButtonUp(button)) dragging_ = false;
    if (!Input::GetMouseButton(button) || !dragging_) return;
    const engine::Vector2 delta = pointer - lastPointer_;
    lastPointer_ = pointer;
    if (delta == engine::Vector2(0.0f)) return;
    left ? LeftDrag(delta) : RightDrag(delta);
}

} // namespace Game
