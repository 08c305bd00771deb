/*
 * Prepares an instance of a model template for display, in two independent steps that keep no
 * state: one copies the pose stored on its root, the other spawns real bricks at the placeholders
 * and colours them.
 */
#include "game/collection/ModelBricks.h"

#include "engine/core/Transform.h"
#include "game/build/BrickFactory.h"
#include "game/build/Bricks.h"
#include "game/build/ModelInfo.h"

namespace Game {

void ModelBricks::ApplyModelInfo(engine::GameObject& instance) {
    const auto* info = instance.GetComponent<ModelInfo>();
    if (!info) return;
    engine::Transform* pose = instance.transform();
    pose->SetLocalEulerAngles(info->eulerAngles);
    pose->SetLocalScale(info->scale);
    pose->SetLocalPosition(info->position);
}

std::vector<engine::GameObject*> ModelBricks::ReplacePlaceholders(engine::GameObject& instance, MaterialList list) {
    std::vector<engine::GameObject*> bricks;
    for (Bricks* placeholder : instance.GetComponentsInChildren<Bricks>(true)) {
        const BrickKind kind = placeholder->Kind();
        const Bricks_TableItem* row = BrickFactory::FindBrick(kind.designId);
        engine::GameObject* brick = row ? BrickFactory::InstantiateInPlaceOf(*row, *placeholder->transform()) : nullptr;
        if (!brick) continue;
        bricks.push_back(brick);
        engine::Material* colour = BrickFactory::FindMaterial(kind.matId);
        engine::MeshRenderer* renderer = colour ? BrickFactory::FirstRenderer(*brick) : nullptr;
        // The brick is already in the returned list, so one with no known colour or no renderer is
        // still returned, with the materials it came with.
        if (!renderer) continue;
        // With a list of two materials, Exact ends as colour, sticker; KeepShared ends as colour,
        // old second material, sticker.
        if (list == MaterialList::Exact) renderer->sharedMaterials.clear();
        renderer->SetSharedMaterial(colour);
        if (placeholder->stickerMat) renderer->sharedMaterials.emplace_back(placeholder->stickerMat.get());
    }
    return bricks;
}

} // namespace Game
