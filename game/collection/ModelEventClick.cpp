/*
 * Separates taps from drags and sends a tap on to the right screen. The press just stores its
 * position; the release measures the distance and, by the scene the model stands in, asks the
 * theme scene root for a check view or starts a switch to the model's theme.
 */
#include "game/collection/ModelEventClick.h"

#include "engine/core/GameObject.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <glm/geometric.hpp>

#include <memory>

namespace Game {

namespace {

const Model_TableItem* ModelRow(int modelId) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->modelTable.GetItemByID(modelId) : nullptr;
}

} // namespace

void ModelEventClick::OnPointerDown(engine::ui::PointerEventData& eventData) { pressPosition_ = eventData.position; }

void ModelEventClick::OnPointerUp(engine::ui::PointerEventData& eventData) {
    // The limit itself still counts as a tap: from (10, 10) a release at (10, 12) opens, one at
    // (10, 13) does not.
    if (glm::distance(eventData.position, pressPosition_) > kClickDistance) return;
    if (modelClickScene == ModelClickScene::ThemeScene)
        OpenInThemeScene();
    else
        EnterTheme();
}

void ModelEventClick::OpenInThemeScene() const {
    auto* root = engine::FindObjectOfType<UI::ThemeSceneRoot>();
    if (!root || !root->GetModelCanClick() || !ModelRow(modelId)) return;
    PlayerMgr* player = PlayerMgr::Instance();
    const SetData* record = player ? player->GetSetData(modelId) : nullptr;
    // A model with no record is treated like an unfinished one.
    if (record && record->isFinish)
        root->ShowCheckThemeModelFinishUI(modelId, transform());
    else
        root->ShowCheckThemeModelUI(modelId);
}

void ModelEventClick::EnterTheme() const {
    const Model_TableItem* row = ModelRow(modelId);
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    if (!row || !scenes) return;
    scenes->EnterThemeScene(row->theme, std::make_shared<SceneSwitchArgs>("", std::any(), ThemeSceneMode::Normal));
}

} // namespace Game
