#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

// Kicks a vector by `punch` and lets it swing back to where it started, `vibrato` half
// swings that fade out over the duration; `elasticity` (0..1) scales the swings past the
// start. Ends exactly at the start value.
class PunchTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PunchTween(Getter getter, Setter setter, const Vector3& punch, float duration, int vibrato, float elasticity);

    // The punch factor at time fraction t: 0 at both ends.
    static float Wave(float t, int vibrato, float elasticity);

protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_{0.0f};
};

} // namespace engine::tween
