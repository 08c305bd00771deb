#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/types/ItemType.h"

namespace Game {

// One flying cost icon (energy or weekly score): out to a burst point, then straight
// to its target, where it runs its end callback.
class CostItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> powerObj;
    engine::Ref<engine::GameObject> wTaskScoreObj;
    engine::Vector3 targetPosition{0.0f};
    ItemType kind = ItemType::Undefine;
    std::function<void()> onEnd;

    void Init(ItemType type, const engine::Vector3& burstPoint, engine::Transform* target,
              std::function<void()> endCall);

    static void BuildTemplate(engine::GameObject& root);

private:
    void OnArrive();
};

} // namespace Game
