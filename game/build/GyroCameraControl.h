#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"

namespace Game {

// Tilt view: the device's rotation rate turns the transform around `pivot` a little, yaw about
// the world up axis and pitch about the main camera's right axis, within their limits.
class GyroCameraControl : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> pivot;
    float rotationLimitX = 2.0f;
    float rotationLimitY = 0.5f;

    // Takes the gyroscope's attitude as the new initial one (where there is one) and restores
    // the initial rotation.
    void ResetView();

    float yawTurned() const { return yaw_; }
    float pitchTurned() const { return pitch_; }

protected:
    void Start() override;
    void Update() override;

private:
    void TurnAroundPivot(const engine::Vector3& axis, float degrees);

    engine::Quaternion initialRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion initialAttitude_{1.0f, 0.0f, 0.0f, 0.0f};
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

} // namespace Game
