/*
 * Turns the view a little around a pivot as the device rotates. Each frame the rotation rate
 * becomes a yaw and a pitch step, which are added to running totals, and a step moves the
 * transform only while its total stays inside the limit.
 */
#include "game/build/GyroCameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace Game {

using engine::Input;

void GyroCameraControl::Start() {
    if (!Input::gyroSupported()) return;
    Input::gyro().enabled = true;
    initialRotation_ = transform()->rotation();
    initialAttitude_ = Input::gyro().attitude;
}

void GyroCameraControl::ResetView() {
    if (Input::gyroSupported()) initialAttitude_ = Input::gyro().attitude;
    transform()->SetRotation(initialRotation_);
}

// Turns the offset from the pivot and the orientation by the same rotation, so the distance to the
// pivot stays constant. Without a pivot the centre is the world origin.
void GyroCameraControl::TurnAroundPivot(const engine::Vector3& axis, float degrees) {
    const engine::Vector3 centre = pivot ? pivot->transform()->position() : engine::Vector3(0.0f);
    const engine::Quaternion turn = engine::QuaternionUtil::AngleAxis(degrees, axis);
    transform()->SetPosition(centre + turn * (transform()->position() - centre));
    transform()->SetRotation(turn * transform()->rotation());
}

void GyroCameraControl::Update() {
    if (!Input::gyroSupported() || !Input::gyro().enabled) return;
    const engine::Vector3 rate = Input::gyro().rotationRate;
    const float delta = engine::Time::deltaTime();
    const float yawStep = rate.y * delta * 4.0f;
    const float pitchStep = -rate.x * delta * 2.0f;
    yaw_ += yawStep;
    pitch_ += pitchStep;
    if (-rotationLimitX < yaw_ && yaw_ < rotationLimitX) TurnAroundPivot({0.0f, 1.0f, 0.0f}, yawStep);
    if (-rotationLimitY < pitch_ && pitch_ < rotationLimitY) {
        const engine::Camera* camera = engine::Camera::main();
        TurnAroundPivot(camera ? camera->transform()->right() : engine::Vector3(1.0f, 0.0f, 0.0f), pitchStep);
    }
    // Clamping drops the excess, so turning back responds at once. With a limit of 2, a total of
    // 1.98 plus 0.04 turns nothing and is held at 2; a following step of -0.04 gives 1.96 and
    // turns again.
    yaw_ = std::clamp(yaw_, -rotationLimitX, rotationLimitX);
    pitch_ = std::clamp(pitch_, -rotationLimitY, rotationLimitY);
}

} // namespace Game
