/*
 * Blends several 2D tracks into one position. OnPlay stretches the clock to cover the last track's
 * end, then each update sums every track's position times its weight and divides by the total
 * weight.
 */
#include "game/core/tween/Pos2DTrackTweenMix.h"

#include "game/core/tween/TrackTarget.h"

#include <algorithm>

namespace Game::Tool {

engine::Vector2 Pos2DTrackTweenMix::Pos2DMixData::PositionAt(float playTime) const {
    // A track without a duration counts as complete, which also avoids dividing by zero.
    const float u = duration > 0.0f ? std::clamp((playTime - delay) / duration, 0.0f, 1.0f) : 1.0f;
    const float s = timeCurve.Evaluate(u);
    return {from.x + std::clamp(s, 0.0f, 1.0f) * (to.x - from.x),
            from.y + std::clamp(trackCurve.Evaluate(s), 0.0f, 1.0f) * (to.y - from.y)};
}

float Pos2DTrackTweenMix::Pos2DMixData::WeightAt(float playTime) const {
    // The window excludes its start and includes its end; a zero duration leaves no time inside
    // it, so the division below is not reached.
    if (playTime <= delay || playTime > delay + duration) return 0.0f;
    return weightCurve.Evaluate((playTime - delay) / duration);
}

void Pos2DTrackTweenMix::Awake() {
    if (!target) target = transform();
    ScriptAnimBase::Awake();
}

void Pos2DTrackTweenMix::OnPlay() {
    if (mixDatas.empty()) return;
    float longest = 0.0f;
    for (const Pos2DMixData& track : mixDatas) longest = std::max(longest, track.delay + track.duration);
    duration = longest;
}

void Pos2DTrackTweenMix::OnAnimUpdate() {
    if (!target) return;
    const float p = PlayTime();
    engine::Vector2 sum(0.0f);
    float weights = 0.0f;
    for (const Pos2DMixData& track : mixDatas) {
        const float w = track.WeightAt(p);
        sum += w * track.PositionAt(p);
        weights += w;
    }
    // With no weight there is nothing to average, so the transform keeps its position.
    if (weights == 0.0f) return;
    engine::Vector3 position = TrackTarget::Position(*target, local);
    // Weights need not add up to 1: x values 0 and 8 with weights 1 and 3 give 24 / 4 = 6.
    position.x = sum.x / weights;
    position.y = sum.y / weights;
    TrackTarget::SetPosition(*target, local, position);
}

} // namespace Game::Tool
