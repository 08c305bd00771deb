/*
 * Provides a small trigger that can be laid on a face and gathers the colliders it meets. Create
 * builds the object with its points, Place moves it, and trigger callbacks fill the list. Nothing
 * here empties that list, so contacts from earlier places remain until the user of the probe
 * clears it.
 */
#include "game/tools/CheckBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>

namespace Game {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
}

void CheckBox::Place(const engine::Vector3& position, const engine::Quaternion& rotation, float halfX, float halfZ) {
    transform()->SetPositionAndRotation(position, rotation);
    // The points are local and turn with the probe. Half sizes of 0.4 and 0.2 put them at x = 0.4
    // and -0.4, then z = 0.2 and -0.2, in the order of boxList.
    const engine::Vector3 points[] = {{halfX, 0, 0}, {-halfX, 0, 0}, {0, 0, halfZ}, {0, 0, -halfZ}};
    for (std::size_t i = 0; i < boxList.size() && i < std::size(points); ++i)
        if (boxList[i]) boxList[i]->SetLocalPosition(points[i]);
}

void CheckBox::OnTriggerEnter(engine::Collider* other) {
    const bool listed = std::any_of(colliderList.begin(), colliderList.end(),
                                    [other](const auto& collider) { return collider.get() == other; });
    if (other && !listed) colliderList.push_back(other);
}

CheckBox* CheckBox::Create(engine::Transform* parent) {
    engine::GameObject* probe = engine::GameObject::Create("CheckBox", parent);
    probe->layer = kIgnoreRaycastLayer;
    auto* trigger = probe->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = engine::Vector3(0.1f);
    auto* check = probe->AddComponent<CheckBox>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i), probe->transform());
        point->layer = kIgnoreRaycastLayer;
        check->boxList.push_back(point->transform());
    }
    return check;
}

} // namespace Game
