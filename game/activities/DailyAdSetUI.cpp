/*
 * Shows today's ad set with its slots, picture and countdown, and plays the step from a claimed
 * slot to the next. OnCreate fills the slots from DailyAdSetMgr's current row; after that the
 * slots do their own ad handling and send an event back when a claim is done. The window keeps no
 * progress itself, but reads the reward index from the manager each time. Its closing also matters
 * to the manager, which may be holding back a day reset until then.
 */
#include "game/activities/DailyAdSetUI.h"

#include "engine/text/Format.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GiftOffers.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/tables/DailyAdSet_TableItem.h"

#include <string>

namespace Game {

namespace {

constexpr const char* kFinishState = "DailyADFinish";
constexpr const char* kSwitchState = "DailyADswitch";

} // namespace

void DailyAdSetUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(closeBtn, this, &DailyAdSetUI::OnCloseBtnClick);
}

void DailyAdSetUI::OnCreate(const std::any& param) {
    if (const int* mode = std::any_cast<int>(&param)) openMode = *mode;
    // The callback captures this window, so its handle is kept and OnUIDestroy must remove it
    // before the window is gone.
    if (GiftOffers* gifts = GiftOffers::Get())
        countdownListener_ = gifts->AddSecondListener([this](const engine::DateTime&) { UpdateCountdown(); });
    // Run once by hand, so the label does not show the template's zeros until the first tick.
    UpdateCountdown();
    RefreshItems();
}

void DailyAdSetUI::RefreshItems() {
    DailyAdSetMgr* module = DailyAdSetMgr::Instance();
    const DailyAdSet_TableItem* row = module ? module->GetCurrentSet() : nullptr;
    if (!row) return;
    const int k = module->GetRewardIndex();
    // A slot is filled only if the row has both a reward and an ad count for it; other slots keep
    // their template look.
    for (std::size_t i = 0; i < ItemList.size(); ++i)
        if (ItemList[i] && i < row->rewardList.size() && i < row->adNumList.size())
            ItemList[i]->InitItemInfo(row->id, static_cast<int>(i), k, row->rewardList[i], row->adNumList[i]);
    ShowSetImage();
}

void DailyAdSetUI::ShowSetImage() {
    const DailyAdSetMgr* module = DailyAdSetMgr::Instance();
    const DailyAdSet_TableItem* row = module ? module->GetCurrentSet() : nullptr;
    if (!row) return;
    for (const RewardItem& reward : row->rewardList) {
        // The first set among the rewards decides the picture. Its count is the set's id, so 12
        // loads "UI_DailyAD_12".
        if (reward.itemType != ItemType::SET) continue;
        if (reward.count > 0 && SetImage)
            SetImage->sprite = ResourceMgr::LoadShared<engine::Sprite>(
                engine::Format("Textures/DailyFreeSet/UI_DailyAD_{0}", reward.count));
        return;
    }
}

// 3 hours, 5 minutes and 9 seconds give "03:05:09". Zero or less is cut off, so a late refresh
// never shows negative time.
std::string DailyAdSetUI::CountdownText(engine::TimeSpan left) {
    if (left.Ticks() <= 0) return "00:00:00";
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

void DailyAdSetUI::UpdateCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    if (!LeftTimeText || !time) return;
    LeftTimeText->gameObject()->SetActive(true);
    // Both times come from the server clock, so changing the device's clock does not move the
    // countdown.
    LeftTimeText->SetText(CountdownText(time->GetNextUtcDayRefresh() - time->UtcNow()));
}

void DailyAdSetUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::DAILY_AD_SET_REFESH) StartCoroutine(PlayClaimTransition());
}

// Runs after the index has moved on: when slot 0 was just claimed, k is 1, so slot 0 plays the
// finish state and slot 1 the switch state one step later. An index of 0 means nothing was
// claimed.
engine::Routine DailyAdSetUI::PlayClaimTransition() {
    const DailyAdSetMgr* module = DailyAdSetMgr::Instance();
    const int k = module ? module->GetRewardIndex() : 0;
    if (k <= 0) co_return;
    if (const auto& claimed = ItemList[static_cast<std::size_t>(k - 1)]; claimed && claimed->adBtn)
        claimed->adBtn->gameObject()->SetActive(false);
    PlayItemTransition(k - 1, kFinishState);
    // After the last slot there is no next one to open.
    if (k >= static_cast<int>(ItemList.size())) co_return;
    co_await engine::WaitForSeconds(kTransitionStep);
    PlayItemTransition(k, kSwitchState);
    co_await engine::WaitForSeconds(kTransitionStep);
    if (const auto& next = ItemList[static_cast<std::size_t>(k)]; next && next->redPointObj)
        next->redPointObj->SetActive(true);
}

void DailyAdSetUI::PlayItemTransition(int index, const std::string& state) {
    if (index < 0 || index >= static_cast<int>(ItemList.size()) || !ItemList[static_cast<std::size_t>(index)]) return;
    DailyAdSetItem& item = *ItemList[static_cast<std::size_t>(index)];
    item.PlayItemAni(state);
    // Redraws the bar with false, since the claim has already granted the reward.
    item.SetAdSetProgressInfo(false);
}

void DailyAdSetUI::SetCloseBtnActive(bool shown) {
    if (CloseBtnObj) CloseBtnObj->SetActive(shown);
}

void DailyAdSetUI::OnCloseBtnClick() {
    // OnUIDestroy does this too, for a window that goes without a click; whichever runs first
    // clears the pending flag.
    if (DailyAdSetMgr* module = DailyAdSetMgr::Instance()) module->ApplyPendingReset();
    Close();
}

void DailyAdSetUI::OnUIDestroy() {
    GiftOffers* gifts = GiftOffers::Get();
    if (gifts && countdownListener_) gifts->RemoveSecondListener(*countdownListener_);
    countdownListener_.reset();
    // A day that began while the window was open is applied however the window goes.
    if (DailyAdSetMgr* module = DailyAdSetMgr::Instance()) module->ApplyPendingReset();
    // Only a window opened in start mode passes the turn to the next automatic one. The reset
    // above comes first, so what opens next finds the new day in place.
    if (openMode == kStartMode && gifts) gifts->PopNextAutoUI();
}

void DailyAdSetUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 120, true);
    auto* window = root.AddComponent<DailyAdSetUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {980, 1300}, engine::Color::white());
    window->SetImage =
        WindowBuilder::Panel("SetImage", panel->transform(), {0, 330}, {600, 450}, engine::Color::white());
    window->LeftTimeText =
        WindowBuilder::Label("LeftTimeText", panel->transform(), {0, 600}, {500, 80}, 44, "00:00:00");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel->transform(), {420, 600}, {100, 100}, "X");
    window->CloseBtnObj = window->closeBtn->gameObject();
    // Uses the same slot count as the manager's watch keys, so each cell has a matching counter.
    for (int slot = 0; slot < DailyAdSetMgr::kSlotCount; ++slot)
        window->ItemList.push_back(DailyAdSetItem::Build(panel->transform(), slot));
}

} // namespace Game
