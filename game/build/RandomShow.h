#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Game {

// Shows one random child per tap (a press released within a pixel of where it started).
class RandomShow : public engine::MonoBehaviour {
public:
    static constexpr float kTapSlop = 1.0f;

    int childCount = 0;
    std::vector<engine::Ref<engine::GameObject>> children;
    engine::Vector2 pressPosition{0.0f};
    engine::Vector2 releasePosition{0.0f};

    void Start() override;
    void Update() override;

private:
    void ShowRandomChild();
    bool pressed_ = false;
};

} // namespace Game
