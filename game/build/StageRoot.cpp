/*
 * Turns a model part's placeholders into real bricks and switches the part between its brick view
 * and its hero view. Init fills the bricks list, which GetUIPos averages to place uiRoot and
 * ShowUI walks to hide them. Entries are checked before use, so a brick destroyed later is passed
 * over.
 */
#include "game/build/StageRoot.h"

#include "game/build/BrickFactory.h"
#include "game/build/Bricks.h"
#include "game/build/Building.h"
#include "game/tables/TableMgr.h"

namespace Game {

void StageRoot::Init() {
    for (Bricks* placeholder : gameObject()->GetComponentsInChildren<Bricks>(true)) {
        const BrickKind kind = placeholder->Kind();
        const Bricks_TableItem* row = BrickFactory::FindBrick(kind.designId);
        // A placeholder without a table row or an instance is skipped alone; the rest still get
        // their bricks.
        if (!row) continue;
        engine::GameObject* instance = BrickFactory::InstantiateInPlaceOf(*row, *placeholder->transform());
        if (!instance) continue;
        // Listed before the material lookup, so a brick with no material still counts towards the
        // centre.
        if (auto* brick = instance->GetComponent<BE::Building>()) bricks.push_back(brick);
        engine::Material* material = BrickFactory::FindMaterial(kind.matId);
        if (!material) continue;
        if (engine::MeshRenderer* renderer = BrickFactory::FirstRenderer(*instance)) {
            renderer->sharedMaterials.push_back(material);
            if (placeholder->stickerMat) renderer->sharedMaterials.push_back(placeholder->stickerMat);
        }
    }
    if (uiRoot) uiRoot->transform()->SetPosition(GetUIPos());
}

engine::Vector3 StageRoot::GetUIPos() const {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& brick : bricks) {
        if (!brick) continue;
        sum += brick->transform()->position();
        ++count;
    }
    // Divides by the live bricks only: x positions 1, 2 and 6 give 3, and no brick gives zero
    // without a division.
    return count == 0 ? sum : sum / static_cast<float>(count);
}

// With hideBricks false the bricks and the hero stay as they are; nothing here turns bricks back
// on.
void StageRoot::ShowUI(bool hideBricks) {
    if (hideBricks) {
        for (const auto& brick : bricks)
            if (brick) brick->gameObject()->SetActive(false);
        if (heroRoot) heroRoot->SetActive(true);
    }
    gameObject()->SetActive(true);
    if (uiRoot) uiRoot->SetActive(true);
}

} // namespace Game
