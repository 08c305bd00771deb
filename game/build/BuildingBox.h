#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

namespace BE {
class Building;
}

namespace Game {

// One contact box of a brick asset (a trigger box collider on the same object): records the
// boxes of unplaced bricks it touches and gives touching unplaced bricks a base direction.
class BuildingBox : public engine::MonoBehaviour {
public:
    engine::Ref<BE::Building> building;
    engine::Ref<BE::Building> filledBuilding;
    engine::Ref<engine::GameObject> cubeObj;
    engine::Vector3 offset{0.0f};
    bool IsNoDir = false;
    bool IsHole = false;
    std::vector<engine::Ref<BuildingBox>> contacts;
    engine::Ref<engine::BoxCollider> box;

    // Binds the box to its brick and takes its collider.
    void Init(BE::Building* owner);
    // True when no contact leads, directly or through other unplaced bricks, to a brick with a
    // base direction; adds the boxes it visits to `visited`.
    bool IsNoBase(std::vector<const BuildingBox*>& visited) const;
    // True when the box touches nothing or touches a placed box.
    bool IsBaseBuilded() const;
    // A placed box gives the touching unplaced brick its direction; two unplaced boxes record each other.
    void OnTriggerEnter(engine::Collider* other) override;

    static void DeclareSavedFields(engine::SavedFieldList<BuildingBox>& fields) {
        fields.Add("building", &BuildingBox::building).Add("filledBuilding", &BuildingBox::filledBuilding);
        fields.Add("cubeObj", &BuildingBox::cubeObj).Add("offset", &BuildingBox::offset);
        fields.Add("IsNoDir", &BuildingBox::IsNoDir).Add("IsHole", &BuildingBox::IsHole);
    }
};

} // namespace Game
