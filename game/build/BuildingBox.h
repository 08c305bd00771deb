#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"
#include "game/build/Building.h"

namespace Game {

// One contact box of a brick asset (a trigger box collider on the same object).
class BuildingBox : public engine::MonoBehaviour {
public:
    engine::Ref<BE::Building> building;
    engine::Ref<BE::Building> filledBuilding;
    engine::Ref<engine::GameObject> cubeObj;
    engine::Vector3 offset{0.0f};
    bool IsNoDir = false;
    bool IsHole = false;

    static void DeclareSavedFields(engine::SavedFieldList<BuildingBox>& fields) {
        fields.Add("building", &BuildingBox::building).Add("filledBuilding", &BuildingBox::filledBuilding);
        fields.Add("cubeObj", &BuildingBox::cubeObj).Add("offset", &BuildingBox::offset);
        fields.Add("IsNoDir", &BuildingBox::IsNoDir).Add("IsHole", &BuildingBox::IsHole);
    }
};

} // namespace Game
