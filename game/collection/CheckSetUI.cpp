#include "game/collection/CheckSetUI.h"

#include "engine/core/LayerMask.h"
#include "game/build/BrickFactory.h"
#include "game/collection/CheckScreenTemplate.h"
#include "game/collection/ModelBricks.h"
#include "game/content/ResourceMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

void CheckSetUI::OnCreate(const std::any& param) {
    const int* setId = std::any_cast<int>(&param);
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = setId && tables ? tables->setTable.GetItemByID(*setId) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!model || !resources) return;
    const StageData* stage = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetStageData(model->id) : nullptr;
    engine::GameObject* instance = resources->InstantiateUnder(model->model, modelRoot.get());
    if (!instance) return;
    modelStages.push_back(stage);
    modelObjects.emplace_back(instance);
    ModelBricks::ApplyModelInfo(*instance);
    ModelBricks::ReplacePlaceholders(*instance, ModelBricks::MaterialList::Exact);
    BrickFactory::SetRendererLayer(*instance, engine::LayerMask::NameToLayer("UI"));
    ShowModel(0);
}

void CheckSetUI::BuildTemplate(engine::GameObject& root) {
    CheckScreenTemplate::MakeRoot(root);
    CheckScreenTemplate::Fill(root, *root.AddComponent<CheckSetUI>());
}

} // namespace Game::UI
