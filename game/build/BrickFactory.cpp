/*
 * Looks up brick and colour rows in TableMgr and turns them into instances and materials through
 * ResourceMgr. Each look-up hands null on to its caller, so one pointer test covers an absent
 * manager, row or asset. An absent TableMgr is logged just like an unknown id, while an absent
 * ResourceMgr gives null with no message from here.
 */
#include "game/build/BrickFactory.h"

#include "engine/core/Debug.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"

namespace Game {

const Bricks_TableItem* BrickFactory::FindBrick(const std::string& designId) {
    TableMgr* tables = TableMgr::Instance();
    const Bricks_TableItem* row = tables ? tables->bricksTable.GetItemByID(designId) : nullptr;
    if (!row) engine::Debug::LogError("designID " + designId + " not found");
    return row;
}

engine::GameObject* BrickFactory::Instantiate(const Bricks_TableItem& row, engine::Transform* parent) {
    ResourceMgr* resources = ResourceMgr::Instance();
    return resources ? resources->InstantiateUnder(row.prefab, parent) : nullptr;
}

engine::GameObject* BrickFactory::InstantiateInPlaceOf(const Bricks_TableItem& row,
                                                       const engine::Transform& placeholder) {
    // The new object goes under the placeholder's own parent, which is what makes copying the
    // local pose below put it in the same place. The placeholder itself is left as it is.
    engine::GameObject* instance = Instantiate(row, placeholder.parent());
    if (!instance) return nullptr;
    instance->transform()->SetLocalPosition(placeholder.localPosition());
    instance->transform()->SetLocalRotation(placeholder.localRotation());
    instance->transform()->SetLocalScale(placeholder.localScale());
    return instance;
}

engine::Material* BrickFactory::FindMaterial(int matId) {
    TableMgr* tables = TableMgr::Instance();
    const Materials_TableItem* row = tables ? tables->materialsTable.GetItemByID(matId) : nullptr;
    if (!row) {
        engine::Debug::LogError("matID " + std::to_string(matId) + " not found");
        return nullptr;
    }
    ResourceMgr* resources = ResourceMgr::Instance();
    return resources ? resources->LoadAsset<engine::Material>(row->prefab) : nullptr;
}

engine::MeshRenderer* BrickFactory::FirstRenderer(const engine::GameObject& object) {
    return object.GetComponentInChildren<engine::MeshRenderer>(true);
}

bool BrickFactory::ApplyMaterial(const engine::GameObject& object, int matId) {
    engine::Material* material = FindMaterial(matId);
    if (!material) return false;
    // An object with no mesh renderer still gives true: the result tells whether the material was
    // found, not whether anything was painted.
    if (engine::MeshRenderer* renderer = FirstRenderer(object)) renderer->SetSharedMaterial(material);
    return true;
}

void BrickFactory::SetRendererLayer(const engine::GameObject& object, int layer) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->gameObject()->layer = layer;
}

} // namespace Game
