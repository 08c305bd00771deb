/*
 * Plays a short progress sequence for the part just finished: the cup shows the count before it,
 * then the new count, and after a second wait the player can leave. Opening the window starts the
 * coroutine, which finds the model and its stage record through the set id of the finish session.
 * Leaving hands the view back to the home scene root, if there is one, and then closes the window.
 */
#include "game/collection/ModelCupUI.h"

#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

namespace {
void PlayUISound(const char* clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}
} // namespace

void ModelCupUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(exitBtn, this, &ModelCupUI::OnExitBtnClick);
}

void ModelCupUI::OnCreate(const std::any&) {
    PlayUISound("collectTipsAppear");
    StartCoroutine(CupRoutine());
}

engine::Routine ModelCupUI::CupRoutine() {
    if (exitBtn) exitBtn->SetInteractable(false);
    if (nextObj) nextObj->SetActive(false);
    PlayerMgr* player = PlayerMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    if (!player || !tables) co_return;
    const FinishSessionState& state = player->GetFinishSessionState();
    const Set_TableItem* set = player->GetSetData(state.setID) ? tables->setTable.GetItemByID(state.setID) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    const StageData* stage = model ? player->GetStageData(model->id) : nullptr;
    // A part count of at least 1 is required here because the fill below divides by it.
    if (!stage || model->stage() <= 0) co_return;
    if (nameTxt) nameTxt->SetText(LocalizationMgr::GetNameText(model->tid_name));
    // Text and fill come from the same pair of numbers, so they cannot disagree; the cast to float
    // keeps the division from truncating to 0.
    const auto show = [this, parts = model->stage()](int done) {
        if (progressTxt) progressTxt->SetText(engine::Format("{0}/{1}", done, parts));
        if (cupImg) cupImg->SetFillAmount(static_cast<float>(done) / static_cast<float>(parts));
    };
    // With stageID 3 of 5 parts this shows "2/5" at fill 0.4, and the call after the wait shows
    // "3/5" at 0.6.
    show(stage->stageID - 1);
    co_await engine::WaitForSeconds(kFillWait);
    show(stage->stageID);
    PlayUISound("collectTips");
    co_await engine::WaitForSeconds(kEndWait);
    if (exitBtn) exitBtn->SetInteractable(true);
    if (nextObj) nextObj->SetActive(true);
}

void ModelCupUI::OnExitBtnClick() {
    if (auto* home = engine::Object::FindObjectOfType<HomeSceneRoot>()) home->FinishUIEnd();
    Close();
}

void ModelCupUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 35, true);
    auto* window = root.AddComponent<ModelCupUI>();
    window->nameTxt = WindowBuilder::Label("nameTxt", root.transform(), {0, 400}, {900, 110}, 80);
    window->cupImg =
        WindowBuilder::Panel("cupImg", root.transform(), {0, 0}, {400, 400}, engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    // The fill amount has a visible effect only on an image of the Filled type.
    window->cupImg->type = engine::ui::ImageType::Filled;
    window->cupImg->fillMethod = engine::ui::FillMethod::Vertical;
    window->progressTxt = WindowBuilder::Label("progressTxt", root.transform(), {0, -280}, {600, 100}, 72);
    window->exitBtn = WindowBuilder::TapCatcher("exitBtn", root.transform());
    window->nextObj =
        WindowBuilder::Label("nextObj", root.transform(), {0, -700}, {900, 100}, 56, "Tap to continue")->gameObject();
}

} // namespace Game::UI
