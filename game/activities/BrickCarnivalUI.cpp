/*
 * Connects the shared wheel screen to the carnival round kept by BattlePassMgr. Opening the window
 * binds the slots to their reward ids, refreshes the price and buttons, and counts the visit.
 * DrawSpin asks the module for a reward id and ClaimSpin for the rewards of such an id. The
 * overrides look the module up on each call and give a neutral answer without it.
 */
#include "game/activities/BrickCarnivalUI.h"

#include "game/activities/ActivityScreens.h"
#include "game/activities/BattlePassMgr.h"
#include "game/core/GiftOffers.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/SpinData.h"

namespace Game {

void BrickCarnivalUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or non-boolean argument, and the flag
    // then keeps its value.
    if (const bool* automatic = std::any_cast<bool>(&param)) fromAutoPopup = *automatic;
    const BattlePassMgr* module = BattlePassMgr::Instance();
    // Slot 0 gets id 1 and slot 7 gets id 8; SlotOf turns an id back into its slot.
    if (module && module->carnivalData)
        for (std::size_t i = 0; i < rewardItems.size(); ++i)
            if (rewardItems[i]) rewardItems[i]->Init(static_cast<std::int32_t>(i) + 1, *module->carnivalData);
    Refresh();
    ActivityScreens::PlaySound("open_UI");
    const std::int32_t opened = ActivityScreens::AddStat(StatKey::OpenSpinUI);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_open_ui_spin", {{"P_number", std::to_string(opened)}});
}

void BrickCarnivalUI::Refresh() {
    RefreshDiamonds();
    RefreshCountdown();
    const BattlePassMgr* module = BattlePassMgr::Instance();
    if (!module || !module->carnivalData) return;
    // One reading drives the paid flag, the price and the red dot, so they agree within a refresh.
    const bool free = module->HasFreeSpin();
    isPaidSpin = !free;
    spinPrice = module->GetSpinCost();
    if (freeTxt) freeTxt->gameObject()->SetActive(free);
    if (costObj) costObj->SetActive(!free);
    if (redPointObj) redPointObj->SetActive(free);
    if (priceTxt) priceTxt->SetText(std::to_string(spinPrice));
    const bool finished = module->carnivalData->isFinish;
    if (spinBtn) spinBtn->SetActive(!finished);
    if (finishTxt) finishTxt->gameObject()->SetActive(finished);
}

void BrickCarnivalUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    if (timerOn && timeTxt && time)
        timeTxt->SetText(GameUtils::FormatTimeSpan(time->GetNextDayRefresh() - time->Now()));
}

std::int32_t BrickCarnivalUI::DrawSpin(bool paid) {
    BattlePassMgr* module = BattlePassMgr::Instance();
    // Ids start at 1, so 0 can stand for no draw.
    return module ? module->StartSpin(paid) : 0;
}

std::optional<std::vector<RewardItem>> BrickCarnivalUI::ClaimSpin(std::int32_t id) {
    BattlePassMgr* module = BattlePassMgr::Instance();
    return module ? module->ClaimSpinReward(id) : std::nullopt;
}

void BrickCarnivalUI::OnSpinGranted(std::int32_t) { ActivityScreens::AddStat(StatKey::SpinCount); }

bool BrickCarnivalUI::IsLastSpin() const {
    const BattlePassMgr* module = BattlePassMgr::Instance();
    return module && module->IsSpinCountUsedUp();
}

void BrickCarnivalUI::OnClosing() {
    const PlayerMgr* player = PlayerMgr::Instance();
    // A window the player opened by hand closes without an offer, and so does an automatic one
    // while the Vip module is not open.
    if (!fromAutoPopup || !player || !player->IsModuleOpen(ModuleId::Vip)) return;
    if (GiftOffers* gifts = GiftOffers::Get()) gifts->TryOpenVipUI();
}

void BrickCarnivalUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 120, true);
    BuildWheel(root, *root.AddComponent<BrickCarnivalUI>(), kSlots);
}

} // namespace Game
