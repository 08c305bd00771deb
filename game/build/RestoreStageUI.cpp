/*
 * Drives a two-button dialog about an unfinished part. BuildTemplate fills the shared hint dialog,
 * Awake wires its buttons, and OnCreate takes the model id and checks that there is something to
 * resume. Each button reports the click, closes the window and then moves on to the build or the
 * home screen.
 */
#include "game/build/RestoreStageUI.h"

#include "game/core/GameHost.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/MainLogicScene.h"

namespace Game::UI {

void RestoreStageUI::Awake() {
    HintDialog::Wire(restoreBtn, this, &RestoreStageUI::OnRestoreClick);
    HintDialog::Wire(giveUpBtn, this, &RestoreStageUI::OnGiveUpClick);
}

void RestoreStageUI::OnCreate(const std::any& param) {
    // A parameter that is not an int leaves modelId as it was.
    if (const int* id = std::any_cast<int>(&param)) modelId = *id;
    PlayerMgr* player = PlayerMgr::Instance();
    const StageData* stage = player ? player->GetStageData(modelId) : nullptr;
    if (!stage || stage->maxWaves <= 0) Close();
}

void RestoreStageUI::ReportClick(int type, int state) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", std::to_string(type)}, {"state", std::to_string(state)}});
}

void RestoreStageUI::OnRestoreClick() {
    ReportClick(15, 2);
    UIMgr::Instance()->CloseAll();
    PlayerMgr* player = PlayerMgr::Instance();
    // The model comes from the player's current set, not from modelId; 0 or less ends here with
    // the windows already closed.
    const int model = player ? player->EnterSet(player->GetPlayerData()->curSetID, -1) : 0;
    if (model <= 0) return;
    GameHost* host = GameHost::Get();
    if (!host) return;
    // Captures the number alone, because the window has been closed by the time this runs.
    host->ShowSwitchUI([model] {
        if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterBuildStage(model);
    });
}

void RestoreStageUI::OnGiveUpClick() {
    ReportClick(16, 2);
    if (PlayerMgr* player = PlayerMgr::Instance()) player->ResetStageWaves(modelId);
    Close();
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    // The pop-up is tried when the home scene is the current one; elsewhere the cast gives null.
    if (auto* home = scenes ? dynamic_cast<MainLogicScene*>(scenes->CurrentLogic()) : nullptr) home->TryShowAutoPopup();
}

void RestoreStageUI::BuildTemplate(engine::GameObject& root) {
    auto parts = HintDialog::Build(root, true);
    parts.tipsTxt->SetText("Continue the part you left unfinished?");
    parts.okButton->GetComponentInChildren<engine::ui::Text>(true)->SetText("Continue");
    parts.cancelButton->GetComponentInChildren<engine::ui::Text>(true)->SetText("Give up");
    auto* window = root.AddComponent<RestoreStageUI>();
    window->restoreBtn = parts.okButton;
    window->giveUpBtn = parts.cancelButton;
}

} // namespace Game::UI
