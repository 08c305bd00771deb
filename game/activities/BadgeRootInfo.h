#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Game {

// One flying badge of the card choice: where its slot is and its flight there.
class BadgeRootInfo : public engine::MonoBehaviour {
public:
    static constexpr float kFlySeconds = 0.5f;

    engine::Ref<engine::Transform> badgeRootTrans;
    engine::Vector3 targetPos;
    engine::Ref<engine::GameObject> targetSlot;

    // Keeps the slot and puts the type's badge art under the holder.
    void SetBadgeRootInfo(std::int32_t type, const engine::Vector3& slotPosition, engine::GameObject* slot);
    // After `after` + index x step seconds the badge shows and flies to its slot.
    void StartFly(int index, float step, float after = 0.0f);
    // Shows the badge on its slot at once.
    void SetPosDirect();
    // After `delay`, moves the local position to `target` over `seconds`.
    static engine::Routine MoveTo(engine::Transform* moved, engine::Vector3 target, float delay, float seconds);

    static BadgeRootInfo* Build(engine::Transform* parent);

private:
    engine::Routine Fly(float delay);
};

} // namespace Game
