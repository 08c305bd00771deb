/*
 * Applies pointer input to the model holder and the camera holder. Update pans and then calls
 * Zoom, while StartTurn launches a coroutine that keeps busy_ set until it ends. Meanwhile Update
 * returns at once and further turns are refused, so a pan and a turn do not overlap. A drag or a
 * zoom sets moved_, and nothing here clears it.
 */
#include "game/build/CameraController.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/build/SceneTown.h"
#include "game/build/ViewInputRule.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Input;

namespace {

// Direction and length interpolated apart, as a vector slerp does.
engine::Vector3 SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // A near-zero vector has no direction to divide out, so it is mixed linearly: (0, 0, 0) to (0,
    // 90, 0) gives (0, 45, 0) at half time.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const engine::Vector3 a = from / fromLength, b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    if (angle < 1e-5f) return a * length;
    const engine::Vector3 direction = (a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
    return glm::normalize(direction) * length;
}

} // namespace

void CameraController::StartTurn(float angle) {
    if (busy_ || !target) return;
    busy_ = true;
    StartCoroutine(QuarterTurn(angle));
}

engine::Routine CameraController::QuarterTurn(float angle) {
    const engine::Vector3 start = target->localEulerAngles();
    const engine::Vector3 end = start + engine::Vector3(0.0f, angle, 0.0f);
    for (float elapsed = 0.0f; elapsed < _rotateTime; elapsed += engine::Time::deltaTime()) {
        if (target) target->SetLocalEulerAngles(SlerpVector(start, end, elapsed / _rotateTime));
        co_await engine::NextFrame();
    }
    // The loop ends short of the full angle, so the exact end is set here and no error builds up
    // over several turns.
    if (target) target->SetLocalEulerAngles(end);
    busy_ = false;
}

void CameraController::Zoom() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0.0f) return;
    // A wheel value of 0.1 at speed 10 takes 40 to 39, and the camera holder then sits at z = -39.
    zoomCurrent = std::clamp(zoomCurrent - wheel * zoomSpeed, zoomMin, zoomMax);
    if (cameraTarget) {
        const engine::Vector3 at = cameraTarget->localPosition();
        cameraTarget->SetLocalPosition({at.x, at.y, -zoomCurrent});
    }
    moved_ = true;
}

void CameraController::Update() {
    if (busy_ || (sceneTown && sceneTown->IsBuildingSelected()) || Input::touchCount() > 1) return;
    if (!ViewInputRule::AcceptsPointer()) return;
    const engine::Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        lastPointer_ = pointer;
        dragging_ = true;
    }
    if (Input::GetMouseButtonUp(0)) dragging_ = false;
    if (Input::GetMouseButton(0)) {
        // Without a press seen here there is no start point to measure from, so the hold neither
        // pans nor zooms.
        if (!dragging_) return;
        const engine::Vector2 delta = pointer - lastPointer_;
        if (target) {
            const engine::Vector3 at = target->localPosition();
            target->SetLocalPosition(
                {std::clamp(at.x + kPanPerPixel * delta.x, kPanMinX, kPanMaxX), at.y, at.z + kPanPerPixel * delta.y});
        }
        lastPointer_ = pointer;
        moved_ = true;
    }
    Zoom();
}

} // namespace Game
