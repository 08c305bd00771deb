/*
 * Collects a brick box's contacts from trigger events, so that the step generator can later read
 * which bricks touch without asking the physics again.
 */
#include "game/tools/DrawingsBox.h"

#include "engine/core/GameObject.h"
#include "game/build/Building.h"
#include "game/build/BuildingBox.h"

#include <algorithm>

namespace Game {

void DrawingsBox::Awake() {
    building = GetComponentInParent<BE::Building>(true);
    box = GetComponent<engine::BoxCollider>();
    if (const auto* template_ = gameObject()->GetComponentInChildren<BuildingBox>(true)) IsHole = template_->IsHole;
}

bool DrawingsBox::IsBaseBuilded() const {
    return buildingList.empty() || std::any_of(buildingList.begin(), buildingList.end(), [](const auto& other) {
               return other && other->gameObject()->CompareTag("Builded");
           });
}

bool DrawingsBox::Touches(const DrawingsBox* other) const {
    return std::any_of(buildingList.begin(), buildingList.end(),
                       [other](const auto& listed) { return listed.get() == other; });
}

void DrawingsBox::OnTriggerEnter(engine::Collider* other) {
    auto* touching = other ? other->gameObject()->GetComponent<DrawingsBox>() : nullptr;
    // Colliders without a DrawingsBox, the box itself and repeats are dropped. This fills one side
    // of the contact; the other box lists this one through its own event.
    if (!touching || touching == this || Touches(touching)) return;
    buildingList.push_back(touching);
}

} // namespace Game
