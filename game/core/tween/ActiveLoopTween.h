#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/tween/TweenBase.h"

namespace Game::Tool {

// Blinks an object: active while the value is at most 0.5. Always loops.
class ActiveLoopTween : public TweenBase {
public:
    engine::Ref<engine::GameObject> target;

    void ApplyValue(float value) override {
        if (!target) return;
        const bool active = value <= 0.5f;
        if (target->activeSelf() != active) target->SetActive(active);
    }

protected:
    void Awake() override {
        if (!target) target = gameObject();
        loop = true;
        TweenBase::Awake();
    }
};

} // namespace Game::Tool
