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

    // Swaps every renderer's material found in curMaterials for the newMaterials entry at its place
    // (the argument is not read), then newMaterials become curMaterials.
    void UpdateMat(int index);

    static void DeclareSavedFields(engine::SavedFieldList<ModelSet>& fields) {
        fields.Add("newMaterials", &ModelSet::newMaterials).Add("curMaterials", &ModelSet::curMaterials);
    }

private:
    // The place of a material in curMaterials, by its numeric name or its name before " ("; -1 when none.
    int IndexOf(const engine::Material& material) const;
};

} // namespace Game
