#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/core/tween/ScriptAnimBase.h"

namespace Game::Tool {

// A scripted tween that maps its clock through `curve` to a value between its two ends.
class TweenBase : public ScriptAnimBase {
public:
    engine::AnimationCurve curve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    bool startForce0 = false;

    // Shows normalised time t at once, leaving the clock alone.
    void ForceTo(float t) { ApplyValue(EvaluateCurve(t)); }
    float EvaluateCurve(float t) const;
    void ResetAnim() override;

    virtual void ApplyValue(float value) = 0;

protected:
    void OnAnimUpdate() override { ApplyValue(EvaluateCurve(NormalizeTime())); }
    void OnStartHook() override;

private:
    float StartingValue() const;
};

// Unclamped lerp of the scripted tweens.
template <class T>
T Lerp(const T& from, const T& to, float value) {
    return from + (to - from) * value;
}

} // namespace Game::Tool
