/*
 * Shows a set's box on a stage of its own. OnCreate goes from the set id to its table row, opens
 * the stage, makes the box under modelRoot and frames it last, when its pose and layer are final.
 */
#include "game/collection/CheckBoxUI.h"

#include "engine/math/Quaternion.h"
#include "game/collection/CheckScreenTemplate.h"
#include "game/collection/CheckStage.h"
#include "game/collection/SetBoxDisplay.h"
#include "game/content/ResourceMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

void CheckBoxUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast yields null for a parameter that isn't an int, so a wrong one
    // ends in the return below and not in an exception.
    const int* setId = std::any_cast<int>(&param);
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = setId && tables ? tables->setTable.GetItemByID(*setId) : nullptr;
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!set || !resources) return;
    stage = CheckStage::Open(*this, kCameraName);
    // The template has to exist before the instance is requested from the same path, set->box.
    SetBoxDisplay::EnsureBoxTemplate(set->model, set->box);
    engine::GameObject* box = resources->InstantiateUnder(set->box, modelRoot.get());
    if (!box) return;
    box->transform()->SetLocalRotation(engine::QuaternionUtil::Euler(0.0f, -90.0f, 90.0f));
    modelObjects.emplace_back(box);
    GameUtils::SetLayerRecursively(*box, CheckStage::Layer()); // the labels too
    stage->Frame();
}

void CheckBoxUI::BuildTemplate(engine::GameObject& root) {
    CheckScreenTemplate::MakeRoot(root);
    CheckScreenTemplate::Fill(root, *root.AddComponent<CheckBoxUI>());
}

} // namespace Game::UI
