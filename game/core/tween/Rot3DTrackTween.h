/*
 * Turns one tween value into Euler angles, x linearly and y and z together through a second curve.
 * All three angles are written at once, so whatever else rotates the target is overwritten on each
 * apply.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/core/tween/TrackTarget.h"
#include "game/core/tween/TweenBase.h"

#include <algorithm>

namespace Game::Tool {

// Euler x follows the value; y and z follow trackCurve of the value.
class Rot3DTrackTween : public TweenBase {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 from{0.0f};
    engine::Vector3 to{0.0f};
    bool local = false;
    engine::AnimationCurve trackCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};

    void ApplyValue(float value) override {
        if (!target) return;
        const float x = std::clamp(value, 0.0f, 1.0f);
        // The curve sees the raw value and only its result is clamped, so y and z stay between
        // their ends even where the curve overshoots.
        const float yz = std::clamp(trackCurve.Evaluate(value), 0.0f, 1.0f);
        const engine::Vector3 e(from.x + x * (to.x - from.x), from.y + yz * (to.y - from.y),
                                from.z + yz * (to.z - from.z));
        TrackTarget::SetEuler(*target, local, e);
    }

protected:
    void Awake() override {
        if (!target) target = transform();
        TweenBase::Awake();
    }
};

} // namespace Game::Tool
