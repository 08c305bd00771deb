#pragma once

#include "engine/core/Transform.h"
#include "game/core/tween/TweenBase.h"

namespace Game::Tool {

// Local scale x of its own transform; y and z stay.
class ScaleXTween : public TweenBase {
public:
    float from = 0.0f;
    float to = 1.0f;

    void ApplyValue(float value) override {
        engine::Vector3 scale = transform()->localScale();
        scale.x = Lerp(from, to, value);
        transform()->SetLocalScale(scale);
    }
};

} // namespace Game::Tool
