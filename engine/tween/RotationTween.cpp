/*
 * Turns from the rotation read at startup to the end angles, by slerp or by interpolating Euler
 * angles.
 */
#include "engine/tween/RotationTween.h"

namespace engine::tween {

RotationTween::RotationTween(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endInput_(endEuler), mode_(mode) {}

RotationTween& RotationTween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

void RotationTween::Startup() {
    startRotation_ = getter_();
    startEuler_ = QuaternionUtil::EulerAngles(startRotation_);
    endEuler_ = relative_ ? startEuler_ + endInput_ : endInput_;
    endRotation_ = QuaternionUtil::Euler(endEuler_);
}

void RotationTween::Apply(float eased, int loop) {
    // Slerp compares orientations, so a 360 degree turn would not move; whole turns and further
    // loops need the angles.
    if (mode_ == RotateMode::Fast && !relative_ && loop == 0) {
        setter_(glm::slerp(startRotation_, endRotation_, eased));
        return;
    }
    // From 0 to 90 degrees, eased 0.5 in loop 1 gives 135.
    const float t = eased + static_cast<float>(loop);
    setter_(QuaternionUtil::Euler(startEuler_ + (endEuler_ - startEuler_) * t));
}

} // namespace engine::tween
