#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/tween/ScriptAnimBase.h"

#include <vector>

namespace Game::Tool {

// Moves a transform by a weighted mix of 2D position tracks, each with its own window.
class Pos2DTrackTweenMix : public ScriptAnimBase {
public:
    struct Pos2DMixData {
        engine::Vector2 from{0.0f};
        engine::Vector2 to{0.0f};
        float duration = 0.0f;
        float delay = 0.0f;
        engine::AnimationCurve timeCurve;
        engine::AnimationCurve trackCurve;
        engine::AnimationCurve weightCurve;

        engine::Vector2 PositionAt(float playTime) const;
        float WeightAt(float playTime) const;
    };

    engine::Ref<engine::Transform> target;
    bool local = false;
    std::vector<Pos2DMixData> mixDatas;

protected:
    void Awake() override;
    void OnPlay() override;
    void OnAnimUpdate() override;
};

} // namespace Game::Tool
