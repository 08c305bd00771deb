#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace BE {
class Building;
}

namespace Game {

// The probe object of the step drawing tool: four probe points (its children) placed on a brick
// face, and every collider that has entered its trigger, each once.
class CheckBox : public engine::MonoBehaviour {
public:
    engine::Ref<BE::Building> building;
    std::vector<engine::Ref<engine::Transform>> boxList;
    std::vector<engine::Ref<engine::Collider>> colliderList;

    // Puts the probe at `position`/`rotation` with its points at (±halfX, 0, 0) and (0, 0, ±halfZ).
    void Place(const engine::Vector3& position, const engine::Quaternion& rotation, float halfX, float halfZ);
    // Adds the collider unless already listed.
    void OnTriggerEnter(engine::Collider* other) override;

    // A probe object with its trigger and four points under `parent`, on the layer rays ignore.
    static CheckBox* Create(engine::Transform* parent = nullptr);
};

} // namespace Game
