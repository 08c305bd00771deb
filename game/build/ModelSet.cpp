/*
 * Swaps the materials of a whole model by position: each renderer's material is looked up in the
 * current list and replaced by the new list's entry at the same index.
 */
#include "game/build/ModelSet.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/NumberParse.h"

#include <optional>

namespace Game {

namespace {

std::string BaseName(const std::string& name) {
    const std::size_t cut = name.find(" (");
    return cut == std::string::npos ? name : name.substr(0, cut);
}

} // namespace

int ModelSet::IndexOf(const engine::Material& material) const {
    int number = 0;
    // A number counts only if it is a valid index: with 3 materials "2" gives 2, while "7" falls
    // through to the name search, where "Red (Instance)" is compared as "Red".
    if (engine::TryParseInt(material.name, number) && number >= 0 && number < static_cast<int>(curMaterials.size()))
        return number;
    const std::string base = BaseName(material.name);
    for (std::size_t i = 0; i < curMaterials.size(); ++i)
        if (curMaterials[i] && curMaterials[i]->name == base) return static_cast<int>(i);
    return -1;
}

void ModelSet::UpdateMat(int) {
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::Material* material = renderer->sharedMaterial();
        const int index = material ? IndexOf(*material) : -1;
        if (index < 0 || index >= static_cast<int>(newMaterials.size())) continue;
        engine::Material* replacement = newMaterials[static_cast<std::size_t>(index)].get();
        renderer->SetSharedMaterial(replacement);
        // Naming the material after its index lets the next swap find it by number.
        if (replacement) replacement->name = std::to_string(index);
    }
    // Only after the loop, since the lookups above still need the old list.
    curMaterials = newMaterials;
}

} // namespace Game
