/*
 * Presents what the last finished part earned and then lets the player out. Opening the window
 * starts a coroutine that fills in the texts, creates the reward cells hidden, waits, and uncovers
 * them in order before it enables the exit. The exit handler may run twice: the first time it can
 * swap in the daily activity's panel, whose own exit calls the same handler again, and that second
 * call goes on to the owner's OnExitAction.
 */
#include "game/collection/ModelRewardUI.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RichText.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/DailyActivityUI.h"
#include "game/collection/ModelRewardIcon.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

} // namespace

std::vector<std::pair<ItemType, std::int32_t>> ModelRewardUI::RewardList(const FinishSessionState& state) {
    return {{ItemType::LIKE, state.likeGained},
            {ItemType::EXP, state.expGained},
            {ItemType::KEY, state.keyGained},
            {ItemType::BP_EXP, state.bpExpGained},
            {ItemType::PUZZLE_COIN, state.puzzleCoinGained},
            {ItemType::BP_COIN, state.bpCoinGained}};
}

void ModelRewardUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(exitBtn, this, &ModelRewardUI::OnExitBtnClick);
    // The panel leaves through the same handler as the button; by then the panel is showing, so
    // the handler passes over the swap and finishes the exit.
    if (dailyPanel) dailyPanel->onExit = [this] { OnExitBtnClick(); };
}

void ModelRewardUI::OnCreate(const std::any&) {
    StartCoroutine(RevealRoutine());
    UserDataManager* store = UserDataManager::Instance();
    // The hand appears only while the part-finish statistic reads exactly 1; without a store it is
    // hidden.
    SetShown(HandObj, store && store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) == 1);
}

void ModelRewardUI::SetExitEnabled(bool enabled) {
    if (exitBtn) exitBtn->SetInteractable(enabled);
}

// Replaces an action set earlier. Without a blur component the action is dropped and does not run.
void ModelRewardUI::SetUIScreenBlurCallBack(std::function<void()> action) {
    if (uIScreenBlur) uIScreenBlur->onBlurFinished = std::move(action);
}

engine::Routine ModelRewardUI::RevealRoutine() {
    SetExitEnabled(false);
    SetShown(rewardObj, false);
    SetShown(nextObj, false);
    PlayerMgr* player = PlayerMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    if (!player || !tables) co_return;
    const FinishSessionState state = player->GetFinishSessionState();
    const Set_TableItem* set = player->GetSetData(state.setID) ? tables->setTable.GetItemByID(state.setID) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    if (!model || !player->GetStageData(model->id)) co_return;
    if (nameTxt) nameTxt->SetText(LocalizationMgr::GetNameText(model->tid_name));
    if (rarityTxt) rarityTxt->SetText(tables->valueTable.GetModelRarityName(model->count));
    engine::Color colour;
    // The colour is applied only if its text parses; otherwise the image keeps the colour it had.
    if (rarityImg && engine::ui::RichText::ParseColor(tables->valueTable.GetModelRarityColor(model->count), colour))
        rarityImg->color = colour;
    ResourceMgr* resources = ResourceMgr::Instance();
    for (const auto& [kind, amount] : RewardList(state)) {
        // Amounts of 0 get no cell, so they add no pause to the reveal: with two positive amounts
        // the exit opens after about 2.0 + 2 * 0.3 = 2.6 seconds.
        if (amount <= 0 || !resources) continue;
        engine::GameObject* cell =
            resources->InstantiateUnder(ModelRewardIcon::kTemplatePath, rewardObj ? rewardObj->transform() : nullptr);
        auto* icon = cell ? cell->GetComponent<ModelRewardIcon>() : nullptr;
        if (!icon) continue;
        if (icon->countText) icon->countText->SetText(std::to_string(amount));
        if (icon->icon) icon->icon->sprite = resources->GetAtlasSprite("Icon", PlayerMgr::GetItemIconName(kind));
        // Hides the cell's inner root rather than the cell, so the cells stay active in the row
        // and their content can be switched on one at a time.
        SetShown(icon->root, false);
        rewardIcons.emplace_back(icon);
    }
    co_await engine::WaitForSeconds(kRevealWait);
    SetExitEnabled(false);
    SetShown(nextObj, false);
    // The row becomes visible while its cells' content is still hidden; the loop then uncovers
    // them in the order RewardList gave.
    SetShown(rewardObj, true);
    for (const auto& icon : rewardIcons) {
        // Tested again because waits lie between the creation of a cell and this use.
        if (icon) SetShown(icon->root, true);
        co_await engine::WaitForSeconds(kIconInterval);
    }
    SetExitEnabled(true);
    SetShown(nextObj, true);
}

void ModelRewardUI::OnExitBtnClick() {
    ActivityMgr* activities = ActivityMgr::Instance();
    // The last condition is what ends the detour: once the panel is showing, the next call falls
    // through to the report and OnExitAction. A window without the panel's root goes there at
    // once.
    if (activities && activities->IsActivityRunning(ActivityType::DailyActivity) &&
        !activities->IsCompleted(ActivityType::DailyActivity) && activeDailyRoot && !Shown(activeDailyRoot)) {
        SetShown(finishRoot, false);
        SetShown(activeDailyRoot, true);
        // From here the way out is the panel's onExit, which calls this handler directly and so
        // does not depend on the button.
        SetExitEnabled(false);
        return;
    }
    if (auto* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", "18"}, {"state", "8"}});
    // The window does not close itself here; what happens next is up to whoever set the action.
    if (OnExitAction) OnExitAction();
}

void ModelRewardUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 35, false);
    UIScreenBlur::AddTo(root)->isBlur = true;
    auto* window = root.AddComponent<ModelRewardUI>();
    // Holds the whole reward view, exit button included, so one call hides it all. The daily panel
    // is built beside it, not under it, and therefore stays visible after the swap.
    engine::RectTransform* finish = WindowBuilder::Rect("finishRoot", root.transform(), {0, 0}, {1080, 1920});
    window->finishRoot = finish->gameObject();
    window->nameTxt = WindowBuilder::Label("nameTxt", finish, {0, 700}, {900, 120}, 80);
    window->rarityImg = WindowBuilder::Panel("rarityImg", finish, {0, 580}, {360, 80}, engine::Color::white());
    window->rarityTxt = WindowBuilder::Label("rarityTxt", window->rarityImg->transform(), {0, 0}, {360, 80}, 48);
    engine::RectTransform* rewards = WindowBuilder::Rect("rewardObj", finish, {0, -420}, {1000, 260});
    window->rewardObj = rewards->gameObject();
    auto* row = window->rewardObj->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    window->exitBtn = WindowBuilder::TextButton("exitBtn", finish, {0, -760}, {1080, 300}, "");
    // Makes the wide tap area invisible.
    if (engine::ui::Graphic* cover = window->exitBtn->targetGraphic.get()) cover->color = engine::Color(0, 0, 0, 0);
    window->nextObj =
        WindowBuilder::Label("nextObj", finish, {0, -700}, {900, 100}, 56, "Tap to continue")->gameObject();
    window->HandObj = WindowBuilder::Label("HandObj", finish, {0, -580}, {200, 120}, 80, "^")->gameObject();
    window->HandObj->SetActive(false);
    engine::RectTransform* daily = WindowBuilder::Rect("activeDailyRoot", root.transform(), {0, 0}, {1080, 1920});
    window->activeDailyRoot = daily->gameObject();
    window->dailyPanel = DailyActivityUI::Build(daily, kDailySteps);
    // Must start inactive, because the exit handler takes an active root to mean that the panel
    // was already shown.
    window->activeDailyRoot->SetActive(false);
}

} // namespace Game::UI
