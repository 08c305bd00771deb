#pragma once

#include "engine/core/Transform.h"
#include "game/core/tween/TweenBase.h"

namespace Game::Tool {

// Local scale of its own transform, each axis lerped.
class ScaleTween : public TweenBase {
public:
    engine::Vector3 from{0.0f};
    engine::Vector3 to{1.0f};

    void ApplyValue(float value) override { transform()->SetLocalScale(Lerp(from, to, value)); }
};

} // namespace Game::Tool
