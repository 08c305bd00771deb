/*
 * Drives a 2D path from one tween value, with x moving linearly and y shaped by a second curve.
 * Both factors are clamped to 0..1, so an overshooting value cannot leave the from/to box.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/core/tween/TrackTarget.h"
#include "game/core/tween/TweenBase.h"

#include <algorithm>

namespace Game::Tool {

// x follows the value, y follows trackCurve of the value; z stays.
class Pos2DTrackTween : public TweenBase {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector2 from{0.0f};
    engine::Vector2 to{0.0f};
    bool local = false;
    engine::AnimationCurve trackCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};

    void ApplyValue(float value) override {
        if (!target) return;
        engine::Vector3 p = TrackTarget::Position(*target, local);
        // With from.x 10 and to.x 30, a value of 0.25 gives 15, and 1.2 stops at 30.
        p.x = from.x + std::clamp(value, 0.0f, 1.0f) * (to.x - from.x);
        p.y = from.y + std::clamp(trackCurve.Evaluate(value), 0.0f, 1.0f) * (to.y - from.y);
        TrackTarget::SetPosition(*target, local, p);
    }

protected:
    void Awake() override {
        if (!target) target = transform();
        TweenBase::Awake();
    }
};

} // namespace Game::Tool
