/*
 * Swaps bricks for light marker objects and rebuilds bricks from them. The marker's object name
 * carries the design id and its Bricks component the material id and sticker, so those and the
 * local pose are what survive the round trip. BrickFor turns the name back into a brick through
 * the Bricks table, and DressWithTableMaterial then gives that brick its look.
 */
#include "game/tools/BrickPlaceholders.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"

namespace Game {

namespace {

constexpr const char* kPlaceholderTemplate = "Buildings/Bricks";

void CopyLocalPose(const engine::Transform& from, engine::Transform& to) {
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

} // namespace

void BrickPlaceholders::ToPlaceholders(engine::GameObject& root) {
    for (BE::Building* brick : root.GetComponentsInChildren<BE::Building>(true)) {
        engine::GameObject* copy = ResourceMgr::InstantiateShared(kPlaceholderTemplate, brick->transform()->parent());
        // If the template can't be made, the work stops here: bricks already handled stay replaced
        // and the rest stay as they are.
        if (!copy) return;
        // BrickFor looks the design up by this name, so renaming a placeholder changes the brick
        // it yields.
        copy->name = brick->BricksID;
        CopyLocalPose(*brick->transform(), *copy->transform());
        auto* marker = copy->GetComponent<Bricks>();
        marker->matID = brick->matID;
        marker->stickerMat = brick->stickerMat;
        // Comes last because the pose, ids and sticker are read from the brick above.
        ResourceMgr::DestroyTracked(brick->gameObject());
    }
}

BE::Building* BrickPlaceholders::BrickFor(Bricks& placeholder) {
    const std::string& designId = placeholder.gameObject()->name;
    Bricks_TableItem* row = TableMgr::Instance()->bricksTable.GetItemByID(designId);
    if (!row) {
        engine::Debug::LogError("designID " + designId + " not found");
        return nullptr;
    }
    engine::GameObject* made = ResourceMgr::InstantiateShared(row->prefab, placeholder.transform()->parent());
    auto* brick = made ? made->GetComponent<BE::Building>() : nullptr;
    if (!brick) {
        // An instance without a Building component is of no use, so it is removed before the
        // failure is reported.
        if (made) ResourceMgr::Instance()->DestroyInstance(made, true);
        engine::Debug::LogError("缺少块 prefab： " + row->prefab);
        return nullptr;
    }
    CopyLocalPose(*placeholder.transform(), *made->transform());
    brick->bricks = &placeholder;
    return brick;
}

engine::Material* BrickPlaceholders::TableMaterial(int matId) {
    Materials_TableItem* row = TableMgr::Instance()->materialsTable.GetItemByID(matId);
    if (!row) {
        engine::Debug::LogError("matID " + std::to_string(matId) + " not found");
        return nullptr;
    }
    return ResourceMgr::LoadShared<engine::Material>(row->prefab);
}

bool BrickPlaceholders::DressWithTableMaterial(BE::Building& brick, const Bricks& placeholder) {
    engine::Material* material = TableMaterial(placeholder.matID);
    auto* renderer = brick.GetComponentInChildren<engine::MeshRenderer>(true);
    // Both are checked before anything is changed, so a false result leaves the renderer
    // untouched. Only a missing table row is logged by TableMaterial; a missing renderer is not.
    if (!material || !renderer) return false;
    renderer->SetSharedMaterial(material);
    if (placeholder.stickerMat) renderer->sharedMaterials.push_back(placeholder.stickerMat);
    return true;
}

} // namespace Game
