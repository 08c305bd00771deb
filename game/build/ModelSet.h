#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/render/Material.h"

#include <vector>

namespace Game {

// Marks the model root of a model template; holds the material lists of the authoring colour swap.
class ModelSet : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Material>> newMaterials;
    std::vector<engine::Ref<engine::Material>> curMaterials;

    static void DeclareSavedFields(engine::SavedFieldList<ModelSet>& fields) {
        fields.Add("newMaterials", &ModelSet::newMaterials).Add("curMaterials", &ModelSet::curMaterials);
    }
};

} // namespace Game
