/*
 * Runs one spin of a reward wheel from button press to reward display, leaving the draw, slot
 * lookup and grant to the derived class. A press checks the balance, then the spin is drawn,
 * charged and granted before anything moves, so the coroutine that follows only presents a result
 * already settled. The isSpinning flag ties the parts together: while it is set, new spins,
 * closing, side windows and diamond text updates are held back. The normal end, the last spin and
 * a reset event all show the rewards first and then clear the flag.
 */
#include "game/activities/WheelScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/RewardReveal.h"
#include "game/core/GiftOffers.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

namespace {

constexpr int kShopTabDiamond = 1;
constexpr float kStartDelay = 0.2f;
constexpr float kRunDelay = 0.02f;
constexpr float kFastDelay = 0.03f;
constexpr float kSlowDelay = 0.6f;

} // namespace

void WheelScreen::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(spinButton, this, &WheelScreen::OnSpinBtnClick);
    UI::HintDialog::Wire(tipsBtn, this, &WheelScreen::OnTipsBtnClick);
    UI::HintDialog::Wire(closeBtn, this, &WheelScreen::OnCloseBtnClick);
    UI::HintDialog::Wire(diamondBtn, this, &WheelScreen::OnDiamondBtnClick);
}

float WheelScreen::StepDelay(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < kAcceleratePhase)
        return kStartDelay - (kStartDelay - kFastDelay) * std::clamp(t / kAcceleratePhase, 0.0f, 1.0f);
    if (t > 1.0f - kDeceleratePhase)
        return kFastDelay +
               (kSlowDelay - kFastDelay) * std::clamp((t - (1.0f - kDeceleratePhase)) / kDeceleratePhase, 0.0f, 1.0f);
    return kRunDelay;
}

// An empty slot reference counts as not unclaimed, so the highlight skips it. The index is not
// checked here; callers must keep it within rewardItems.
bool WheelScreen::IsUnclaimed(int index) const {
    const auto& slot = rewardItems[static_cast<std::size_t>(index)];
    return slot && !slot->isClaimed;
}

int WheelScreen::UnclaimedCount() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) count += IsUnclaimed(i) ? 1 : 0;
    return count;
}

// Counts from the resting slot inclusive to the target exclusive, wrapping past the end. With 8
// unclaimed slots, resting on 2 with target 5 counts 2, 3 and 4, giving 3 steps. Resting on the
// target itself takes the wrapping branch and counts a whole turn.
int WheelScreen::CountStepsToTarget(int target) const {
    if (highlightIndex < 0) return target;
    const int slots = static_cast<int>(rewardItems.size());
    int count = 0;
    auto countRange = [&](int from, int to) {
        for (int i = std::max(from, 0); i < std::min(to, slots); ++i) count += IsUnclaimed(i) ? 1 : 0;
    };
    if (highlightIndex < target) {
        countRange(highlightIndex, target);
    } else {
        countRange(highlightIndex, slots);
        countRange(0, target);
    }
    return count;
}

// Indexes outside the ring are ignored, which lets callers pass -1 for "no slot".
void WheelScreen::SetSlotHighlight(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(rewardItems.size()) && rewardItems[static_cast<std::size_t>(index)])
        rewardItems[static_cast<std::size_t>(index)]->SetHighlight(on);
}

void WheelScreen::ShowSpinRewards(int index) {
    if (index >= 0 && index < static_cast<int>(rewardItems.size()) && rewardItems[static_cast<std::size_t>(index)])
        rewardItems[static_cast<std::size_t>(index)]->ClaimReward();
    RewardReveal::ShowAll(lastRewards, NewSetSource::SpinUI, false);
}

void WheelScreen::RefreshDiamonds() {
    if (const PlayerMgr* player = PlayerMgr::Instance(); player && diamondTxt)
        diamondTxt->SetText(std::to_string(player->GetDiamonds()));
}

void WheelScreen::OnSpinBtnClick() {
    if (isSpinning) return;
    if (isPaidSpin) {
        // The balance is checked only here; StartSpin charges without looking at it again.
        PlayerMgr* player = PlayerMgr::Instance();
        if (!player) return;
        if (player->GetDiamonds() < spinPrice) {
            if (UIMgr* windows = UIMgr::Instance())
                windows->Open("GameTipsUI", LocalizationMgr::GetText("Purchase_diamond_tips"));
            StartCoroutine(ShowOfferLater());
            return;
        }
    }
    StartSpin();
}

void WheelScreen::SpendSpinPrice() {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->SpendCurrency(CurrencyType::DIAMOND, spinPrice, true);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_consume_diamond", {{"type", "6"}, {"number", std::to_string(spinPrice)}});
}

engine::Routine WheelScreen::ShowOfferLater() {
    co_await engine::WaitForSeconds(kOfferDelay);
    if (GiftOffers* gifts = GiftOffers::Get()) gifts->ShowBestOffer(kShopTabDiamond, 0);
}

void WheelScreen::StartSpin() {
    if (isSpinning) return;
    const std::int32_t id = DrawSpin(isPaidSpin);
    // A draw of 0 or an id without a slot leaves -1, and the spin ends here with nothing charged
    // and the flag still clear.
    targetIndex = id > 0 ? SlotOf(id) : -1;
    if (targetIndex < 0) return;
    // Diamonds go only for a spin that took place.
    if (isPaidSpin) SpendSpinPrice();
    // Set before the claim, so a currency event raised while rewards are granted does not change
    // the diamond text ahead of the motion. The price is spent earlier, while such an event still
    // refreshes it.
    isSpinning = true;
    lastRewards = ClaimSpin(id).value_or(std::vector<RewardItem>{});
    OnSpinGranted(id);
    // Asked after OnSpinGranted, so the answer can take into account counters updated there.
    if (IsLastSpin()) {
        ShowSpinRewards(targetIndex);
        EndSpin();
        return;
    }
    StartCoroutine(SpinRoutine());
}

// The flag is cleared before Refresh, so the derived class draws its buttons for an idle wheel.
void WheelScreen::EndSpin() {
    isSpinning = false;
    Refresh();
}

engine::Routine WheelScreen::SpinRoutine() {
    engine::Debug::Log("开始旋转 " + std::to_string(targetIndex));
    const int slots = static_cast<int>(rewardItems.size());
    const int unclaimed = UnclaimedCount();
    // Without an unclaimed slot the search below would have nowhere to stop, so the rewards are
    // shown without motion.
    if (slots == 0 || unclaimed == 0) {
        ShowSpinRewards(targetIndex);
        EndSpin();
        co_return;
    }
    if (highlightIndex < 0)
        for (int i = 0; i < slots && highlightIndex < 0; ++i)
            if (IsUnclaimed(i)) highlightIndex = i;
    // Three full turns are added to the distance. With 8 unclaimed slots, from 2 to 5 this is 3 +
    // 24 = 27 steps, and 27 moves from slot 2 end on slot 5. The total is at least 3, so the
    // progress division is never by zero.
    totalSteps = CountStepsToTarget(targetIndex) + 3 * unclaimed;
    currentStep = 0;
    int lastIndex = -1;
    while (currentStep < totalSteps) {
        const float delay = StepDelay(static_cast<float>(currentStep) / static_cast<float>(totalSteps));
        // At most one turn: an unclaimed slot exists, so the search ends within `slots` moves.
        for (int moved = 0; moved < slots; ++moved) {
            highlightIndex = (highlightIndex + 1) % slots;
            if (IsUnclaimed(highlightIndex)) break;
        }
        // The old slot is switched off before the new one is lit; with a single unclaimed slot
        // both are the same, and the reverse order would leave it dark.
        SetSlotHighlight(lastIndex, false);
        SetSlotHighlight(highlightIndex, true);
        ActivityScreens::PlaySound("spin2");
        ++currentStep;
        lastIndex = highlightIndex;
        co_await engine::WaitForSeconds(delay);
    }
    co_await engine::WaitForSeconds(kCorrectionPause);
    // A resting slot that is already claimed is not counted as a step, so the motion can stop one
    // unclaimed slot early. Resting on claimed slot 2 with target 5, only 3 and 4 are counted and
    // the highlight ends on 4; it is moved to the target here.
    if (highlightIndex != targetIndex) {
        SetSlotHighlight(highlightIndex, false);
        highlightIndex = targetIndex;
        SetSlotHighlight(targetIndex, true);
    }
    co_await engine::WaitForSeconds(kStopPause);
    if (rewardEff) {
        // Switching off first gives a fresh activation even if the effect is still active from an
        // earlier spin.
        rewardEff->SetActive(false);
        rewardEff->SetActive(true);
    }
    if (targetIndex < slots && rewardItems[static_cast<std::size_t>(targetIndex)])
        rewardItems[static_cast<std::size_t>(targetIndex)]->ShowSpinStop();
    ActivityScreens::PlaySound("spin_last");
    co_await engine::WaitForSeconds(kRewardPause);
    ShowSpinRewards(targetIndex);
    EndSpin();
}

void WheelScreen::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::CURRENCY && !isSpinning) RefreshDiamonds();
    if (id == GameEventId::SPIN_RESET && isSpinning) {
        // The result is presented at once and the window leaves the spinning state.
        StopAllCoroutines();
        // The coroutine must be stopped before this, or it would later present the same rewards
        // again.
        ShowSpinRewards(targetIndex);
        EndSpin();
    }
}

void WheelScreen::OnUpdate() {
    timerAccum += engine::Time::deltaTime();
    if (timerAccum < 1.0f) return;
    RefreshCountdown();
    // Subtracting a second keeps the remainder, so 1.02 leaves 0.02 and the countdown does not
    // drift.
    timerAccum -= 1.0f;
}

void WheelScreen::OnTipsBtnClick() {
    if (UIMgr* windows = UIMgr::Instance(); windows && !isSpinning) windows->Open(RateWindow());
}

void WheelScreen::OnCloseBtnClick() {
    if (isSpinning) return;
    OnClosing();
    Close();
}

void WheelScreen::OnDiamondBtnClick() {
    if (UIMgr* windows = UIMgr::Instance(); windows && !isSpinning) windows->Open("ShopUI", kShopTabDiamond);
}

void WheelScreen::BuildWheel(engine::GameObject& root, WheelScreen& window, int slots) {
    using UI::WindowBuilder;
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1500}, engine::Color::white());
    engine::Transform* at = panel->transform();
    window.logoImg = WindowBuilder::Panel("Logo", at, {0, 0}, {300, 300}, engine::Color::white());
    window.lastDayTxt = WindowBuilder::Label("LastDay", at, {-300, 680}, {200, 60}, 40);
    window.daysTxt = WindowBuilder::Label("Days", at, {-100, 680}, {300, 60}, 36);
    window.timeTxt = WindowBuilder::Label("Time", at, {250, 680}, {300, 60}, 36);
    window.diamondTxt = WindowBuilder::Label("Diamonds", at, {250, 580}, {300, 60}, 36);
    window.closeBtn = WindowBuilder::TextButton("CloseBtn", at, {440, 680}, {100, 100}, "X");
    window.diamondBtn =
        WindowBuilder::TextButton("DiamondBtn", at, {440, 580}, {100, 80}, "+"); // below the close button
    window.tipsBtn = WindowBuilder::TextButton("TipsBtn", at, {-440, 600}, {100, 80}, "?");
    auto* spinRoot = WindowBuilder::Rect("SpinRoot", at, {0, -620}, {500, 200});
    window.spinButton = WindowBuilder::TextButton("SpinButton", spinRoot, {0, 0}, {400, 140}, "Spin");
    window.spinBtn = window.spinButton->gameObject();
    // "Spin" on the upper half of the button, its price or "Free" on the lower half.
    auto* spinLabel = window.spinButton->GetComponentInChildren<engine::ui::Text>(true)->rectTransform();
    spinLabel->SetAnchoredPosition({0, 30});
    spinLabel->SetSizeDelta({400, 70});
    window.freeTxt = WindowBuilder::Label("FreeTxt", window.spinBtn->transform(), {0, -36}, {300, 56}, 36, "Free");
    window.costObj = WindowBuilder::Rect("Cost", window.spinBtn->transform(), {0, -36}, {300, 56})->gameObject();
    window.priceTxt = WindowBuilder::Label("Price", window.costObj->transform(), {0, 0}, {300, 56}, 36);
    window.redPointObj =
        WindowBuilder::Panel("RedPoint", window.spinBtn->transform(), {180, 60}, {40, 40}, engine::Color::red())
            ->gameObject();
    window.finishTxt = WindowBuilder::Label("FinishTxt", spinRoot, {0, 0}, {400, 60}, 40, "Done");
    window.rewardEff = WindowBuilder::Rect("RewardEff", at, {0, 0}, {300, 300})->gameObject();
    const float radius = 400.0f;
    for (int i = 0; i < slots; ++i) {
        // Slot 0 sits at the top and the rest follow clockwise: with 8 slots, slot 2 has angle 0
        // and lands at (400, 0). The order of insertion is the slot index that SlotOf must return.
        const float angle = std::numbers::pi_v<float> / 2 -
                            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(slots);
        window.rewardItems.push_back(
            BrickCarnivalItemUI::Build(at, {radius * std::cos(angle), radius * std::sin(angle)}));
    }
}

} // namespace Game
