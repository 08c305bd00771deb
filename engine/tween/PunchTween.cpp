/*
 * Adds a fading sine swing, scaled by the punch vector, to the value read at startup.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

PunchTween::PunchTween(Getter getter, Setter setter, const Vector3& punch, float duration, int vibrato,
                       float elasticity)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch),
      vibrato_(std::max(1, vibrato)), elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    // Wave shapes the motion itself, so time goes in unbent.
    SetEase(Ease::Linear);
}

float PunchTween::Wave(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // With vibrato 2 and elasticity 0.5, t = 0.25 gives 0.75, and t = 0.75 gives -0.25, scaled to
    // -0.125.
    const float swing = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(vibrato)) * (1.0f - t);
    return swing < 0.0f ? swing * elasticity : swing;
}

void PunchTween::Startup() { start_ = getter_(); }

void PunchTween::Apply(float eased, int) { setter_(start_ + punch_ * Wave(eased, vibrato_, elasticity_)); }

} // namespace engine::tween
