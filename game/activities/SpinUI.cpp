/*
 * Connects the shared wheel screen to the spin activity. Creation looks up the saved record and
 * the activity, fills the slots from the round's rewards and refreshes the texts; a spin is then
 * drawn and claimed through the activity, and a granted one is counted and reported. Record and
 * activity are borrowed pointers that may be null, so the hooks check them before use.
 */
#include "game/activities/SpinUI.h"

#include "engine/render/Sprite.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/SpinActivity.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GiftOffers.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/SpinData.h"
#include "game/tables/SpinReward_TableItem.h"
#include "game/tasks/StoryDialogueMgr.h"

namespace Game {

void SpinUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed argument, which
    // leaves fromAutoPopup as it was.
    if (const bool* automatic = std::any_cast<bool>(&param)) fromAutoPopup = *automatic;
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    spinData = data ? data->activityData.spinData.get() : nullptr;
    ActivityMgr* activities = ActivityMgr::Instance();
    activity = activities ? dynamic_cast<SpinActivity*>(activities->GetActivity(ActivityType::Spin)) : nullptr;
    // Slots and rewards pair up by position, and the loop ends at the shorter list. SlotOf finds
    // the landing slot from the id alone, so the round's rewards must follow the id order: id 305
    // gives 305 % 100 - 1 = 4 and has to be the fifth entry.
    if (activity && spinData)
        for (std::size_t i = 0; i < rewardItems.size() && i < activity->roundRewards.size(); ++i)
            if (rewardItems[i]) rewardItems[i]->Init(activity->roundRewards[i]->id, *spinData);
    Refresh();
    ActivityScreens::PlaySound("open_UI");
    Invoke("ShowIntroDialogue", kIntroDelay, [this] { ShowIntroDialogue(); });
    const std::int32_t opened = ActivityScreens::AddStat(StatKey::OpenSpinUI);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_open_ui_spin", {{"P_number", std::to_string(opened)}});
}

// Called after kIntroDelay rather than straight from OnCreate, so it looks up its managers again
// and does nothing when they are gone.
void SpinUI::ShowIntroDialogue() {
    const PlayerMgr* player = PlayerMgr::Instance();
    if (player && !player->IsGuideFinished(27))
        if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(17);
}

void SpinUI::Refresh() {
    RefreshDiamonds();
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    const ActivityMgr* activities = ActivityMgr::Instance();
    if (time && activities) {
        // The cast drops the part day and the label adds one, so a started day counts as a whole:
        // 2.4 days left gives 2 and shows 3, half a day gives 0 and shows 1. The text key is
        // chosen by the value before the addition.
        const auto days = static_cast<int>((activities->GetEndTime(ActivityType::Spin) - time->UtcNow()).TotalDays());
        if (lastDayTxt) lastDayTxt->SetText(std::to_string(days + 1));
        if (daysTxt)
            daysTxt->SetText(
                LocalizationMgr::GetText(days < 2 ? "Activity_Spin_dealline3" : "Activity_Spin_dealline2"));
    }
    RefreshCountdown();
    // Day and time texts above need no activity; what follows reads both pointers.
    if (!activity || !spinData) return;
    if (logoImg) logoImg->sprite = ResourceMgr::LoadShared<engine::Sprite>(activity->GetRewardIcon());
    const bool free = activity->IsFreeSpinAvailable();
    // OnSpinGranted reads this flag for the reported type and cost, so it has to describe the spin
    // being made, not the one after it.
    isPaidSpin = !free;
    if (freeTxt) freeTxt->gameObject()->SetActive(free);
    if (costObj) costObj->SetActive(!free);
    if (redPointObj) redPointObj->SetActive(free);
    if (!free) {
        spinPrice = activity->GetSpinCost();
        if (priceTxt) priceTxt->SetText(std::to_string(spinPrice));
    }
    // A finished round swaps the spin button for the finish text; the two are never shown together
    // by this method.
    if (spinBtn) spinBtn->SetActive(!spinData->isFinish);
    if (finishTxt) finishTxt->gameObject()->SetActive(spinData->isFinish);
}

void SpinUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    // Counts down to the next UTC day change, when the round turns over, and not to the end of the
    // activity.
    if (timeTxt && time) timeTxt->SetText(GameUtils::FormatTimeSpan(time->GetNextUtcDayRefresh() - time->UtcNow()));
}

// Without an activity the answer is 0, the same value StartSpin gives when no spin took place.
std::int32_t SpinUI::DrawSpin(bool paid) { return activity ? activity->StartSpin(paid) : 0; }

std::optional<std::vector<RewardItem>> SpinUI::ClaimSpin(std::int32_t id) {
    return activity ? activity->ClaimReward(id) : std::nullopt;
}

// Counts the spin before the checks, so the statistic advances even when no report can be sent.
// The report describes the first reward alone; a spin that won nothing sends 0 as both type and
// amount.
void SpinUI::OnSpinGranted(std::int32_t) {
    const std::int32_t spins = ActivityScreens::AddStat(StatKey::SpinCount);
    AnalyticsReports* analytics = AnalyticsReports::Get();
    const PlayerMgr* player = PlayerMgr::Instance();
    if (!analytics || !spinData) return;
    const bool hasReward = !lastRewards.empty();
    analytics->ReportEvent("brick_spin",
                           {{"type", isPaidSpin ? "2" : "1"},
                            {"S_id", std::to_string(spinData->id)},
                            {"P_number", std::to_string(spins)},
                            {"cost", std::to_string(isPaidSpin ? kReportedPaidCost : 0)},
                            {"count", std::to_string(spinData->todatSpinCount)},
                            {"reward", std::to_string(hasReward ? static_cast<int>(lastRewards.front().itemType) : 0)},
                            {"total_reward", activity && activity->HasFirstRewardLeft() ? "1" : "0"},
                            {"number", std::to_string(hasReward ? lastRewards.front().count : 0)},
                            {"player_level", std::to_string(player ? player->GetPlayerLevel() : 0)}});
}

bool SpinUI::IsLastSpin() const { return activity && activity->IsMaxSpins(); }

void SpinUI::OnUIDestroy() {
    // A window the player opened by hand must not set off the next automatic pop-up.
    if (!fromAutoPopup) return;
    if (GiftOffers* gifts = GiftOffers::Get()) gifts->PopNextAutoUI();
}

void SpinUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 120, true);
    auto* window = root.AddComponent<SpinUI>();
    BuildWheel(root, *window, kSlots);
}

} // namespace Game
