#pragma once

#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

enum class RotateMode {
    Fast,          // the shortest way to the end rotation
    FastBeyond360, // through the Euler angles in between, so 360 means a full turn
};

// Turns a rotation to end Euler angles. Relative ends (and incremental loops) always turn
// through the Euler angles in between.
class RotationTween : public Tween {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    RotationTween(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode);

    RotationTween& SetRelative(bool relative = true);

protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 endInput_;
    RotateMode mode_;
    bool relative_ = false;
    Quaternion startRotation_{1, 0, 0, 0};
    Quaternion endRotation_{1, 0, 0, 0};
    Vector3 startEuler_{0.0f};
    Vector3 endEuler_{0.0f};
};

} // namespace engine::tween
