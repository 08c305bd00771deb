#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game {

// Three references of a reward display.
class RewardRoot {
public:
    engine::Ref<engine::GameObject> rewardObj;
    engine::Ref<engine::Transform> flyRoot;
    engine::Ref<engine::ui::Text> valueText;
};

} // namespace Game
