/*
 * Shows the model of a set with its real bricks on a stage of its own. OnCreate goes from set id
 * to set row to model row, and opens the stage only when all are found. The instance then gets its
 * bricks, its layer and its saved progress before it is framed.
 */
#include "game/collection/CheckSetUI.h"

#include "game/collection/CheckScreenTemplate.h"
#include "game/collection/CheckStage.h"
#include "game/collection/ModelBricks.h"
#include "game/content/ResourceMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

void CheckSetUI::OnCreate(const std::any& param) {
    const int* setId = std::any_cast<int>(&param);
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = setId && tables ? tables->setTable.GetItemByID(*setId) : nullptr;
    // A set implies tables, so the pointer needs no second check.
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!model || !resources) return;
    const StageData* progress = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetStageData(model->id) : nullptr;
    stage = CheckStage::Open(*this, kCameraName);
    engine::GameObject* instance = resources->InstantiateUnder(model->model, modelRoot.get());
    if (!instance) return;
    // Pushed even when null, so that progress and model share the same index; ShowModel(0) refers
    // to this pair.
    modelStages.push_back(progress);
    modelObjects.emplace_back(instance);
    ModelBricks::ApplyModelInfo(*instance);
    ModelBricks::ReplacePlaceholders(*instance, ModelBricks::MaterialList::Exact);
    // Follows the placeholder swap, or the new bricks would miss the stage's layer.
    GameUtils::SetLayerRecursively(*instance, CheckStage::Layer());
    ShowModel(0);
    stage->Frame();
}

void CheckSetUI::BuildTemplate(engine::GameObject& root) {
    CheckScreenTemplate::MakeRoot(root);
    CheckScreenTemplate::Fill(root, *root.AddComponent<CheckSetUI>());
}

} // namespace Game::UI
