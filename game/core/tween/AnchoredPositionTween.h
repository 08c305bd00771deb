/*
 * Moves a rectangle transform between two anchored positions, with the target settled before the
 * base Awake runs.
 */
#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "game/core/tween/TweenBase.h"

namespace Game::Tool {

// Anchored position of a rectangle transform (its own when unset).
class AnchoredPositionTween : public TweenBase {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Vector2 from{0.0f};
    engine::Vector2 to{0.0f};

    void ApplyValue(float value) override {
        if (target) target->SetAnchoredPosition(Lerp(from, to, value));
    }

protected:
    void Awake() override {
        // The cast gives null for a transform that is not a RectTransform, and ApplyValue then
        // does nothing.
        if (!target) target = dynamic_cast<engine::RectTransform*>(transform());
        TweenBase::Awake();
    }
};

} // namespace Game::Tool
