#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

namespace BE {
class Building;
}

namespace Game {

// Contact box of a brick in the step drawing tool: remembers every other brick box whose
// trigger met it, each once, in order of contact.
class DrawingsBox : public engine::MonoBehaviour {
public:
    engine::Ref<BE::Building> building;
    engine::Ref<engine::BoxCollider> box;
    bool IsHole = false;
    std::vector<engine::Ref<DrawingsBox>> buildingList;

    // True when nothing touches the box or a touching box is tagged "Builded".
    bool IsBaseBuilded() const;
    bool IsNoBase() const { return true; }
    // True when `other` is in the contact list.
    bool Touches(const DrawingsBox* other) const;

    // Adds the box of another brick that entered the trigger, unless already listed.
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    // Finds the brick above, the box collider and the hole flag of a BuildingBox here or below.
    void Awake() override;
};

} // namespace Game
