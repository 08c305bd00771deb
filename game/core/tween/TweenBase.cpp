/*
 * Maps clock time to a curve value, reading the curve from its far end when the play runs
 * backward.
 */
#include "game/core/tween/TweenBase.h"

#include <algorithm>

namespace Game::Tool {

float TweenBase::EvaluateCurve(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (!forward()) t = 1.0f - t;
    // Running backward, t 0.25 reads the curve at 0.75; a curve without keys acts as linear.
    return curve.length() == 0 ? t : curve.Evaluate(t);
}

float TweenBase::StartingValue() const { return curve.Evaluate(forward() ? 0.0f : 1.0f); }

void TweenBase::ResetAnim() {
    ScriptAnimBase::ResetAnim();
    ApplyValue(StartingValue());
}

void TweenBase::OnStartHook() {
    if (startForce0) ApplyValue(StartingValue());
}

} // namespace Game::Tool
