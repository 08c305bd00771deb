#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/activities/BrickCarnivalItemUI.h"
#include "game/core/types/NewSetSource.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

// A reward wheel window: charges a paid spin, asks its wheel for the drawn slot, runs the
// highlight around the unclaimed slots (accelerating, running, decelerating) so that it stops
// on the drawn slot, then presents the granted rewards.
class WheelScreen : public UIObject {
public:
    static constexpr float kAcceleratePhase = 0.1f;
    static constexpr float kDeceleratePhase = 0.3f;
    static constexpr float kCorrectionPause = 0.5f;
    static constexpr float kStopPause = 0.3f;
    static constexpr float kRewardPause = 1.0f;
    static constexpr float kOfferDelay = 1.5f;

    engine::Ref<engine::ui::Text> lastDayTxt, daysTxt, timeTxt, priceTxt, diamondTxt, freeTxt, finishTxt;
    engine::Ref<engine::ui::Image> logoImg;
    engine::Ref<engine::GameObject> costObj, rewardEff, redPointObj, spinBtn;
    engine::Ref<engine::ui::Button> spinButton, tipsBtn, closeBtn, diamondBtn;
    std::vector<engine::Ref<BrickCarnivalItemUI>> rewardItems;

    bool isSpinning = false;
    int highlightIndex = -1;
    int targetIndex = -1;
    bool isPaidSpin = false;
    std::int32_t spinPrice = 0;
    bool fromAutoPopup = false;
    std::vector<RewardItem> lastRewards;
    float timerAccum = 0.0f;
    // Steps of the last motion and the steps it has taken so far.
    int totalSteps = 0;
    int currentStep = 0;

    // Seconds to wait after the step at progress t (0..1) of the motion.
    static float StepDelay(float t);
    // Unclaimed slots the highlight passes from where it rests to the target.
    int CountStepsToTarget(int target) const;
    void SetSlotHighlight(int index, bool on);
    // Claims the slot on screen and opens the set reveal or the reward window.
    void ShowSpinRewards(int index);
    // A paid spin short of diamonds shows the tip and the diamond offer; else spins.
    void OnSpinBtnClick();
    // Draws; a drawn paid spin spends its price; grants and starts the motion. The round's
    // last spin shows its rewards at once.
    void StartSpin();

    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnUpdate() override;
    void OnTipsBtnClick();
    void OnCloseBtnClick();
    void OnDiamondBtnClick();

protected:
    void Awake() override;
    // The wheel's draw: a SpinReward id, 0 when no spin took place.
    virtual std::int32_t DrawSpin(bool paid) = 0;
    virtual int SlotOf(std::int32_t id) const = 0;
    virtual std::optional<std::vector<RewardItem>> ClaimSpin(std::int32_t id) = 0;
    // After the claim, before any motion (counters and reports).
    virtual void OnSpinGranted(std::int32_t id) = 0;
    virtual bool IsLastSpin() const = 0;
    // Texts, price and buttons from the wheel's state.
    virtual void Refresh() = 0;
    virtual void RefreshCountdown() = 0;
    virtual const char* RateWindow() const = 0;
    virtual void OnClosing() {}
    void RefreshDiamonds();
    // Builds the common widgets of a wheel window (on a window root) with `slots` slots in a ring.
    static void BuildWheel(engine::GameObject& root, WheelScreen& window, int slots);

private:
    engine::Routine SpinRoutine();
    engine::Routine ShowOfferLater();
    void EndSpin();
    void SpendSpinPrice();
    int UnclaimedCount() const;
    bool IsUnclaimed(int index) const;
};

} // namespace Game
