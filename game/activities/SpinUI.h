#pragma once

#include "game/activities/WheelScreen.h"

namespace Game {

class SpinActivity;
class SpinData;

// The spin activity's wheel window: the round's slots, the free or paid next spin, the days
// and the time left of the round.
class SpinUI : public WheelScreen {
public:
    static constexpr int kSlots = 8;
    static constexpr float kIntroDelay = 1.5f;
    static constexpr int kReportedPaidCost = 120;

    SpinData* spinData = nullptr;
    SpinActivity* activity = nullptr;

    // A boolean argument marks an opening by the automatic pop-up chain.
    void OnCreate(const std::any& param) override;
    // The pop-up chain goes on after an automatic opening.
    void OnUIDestroy() override;
    void Refresh() override;
    void RefreshCountdown() override;
    // Story dialogue 17 until guide 27 is finished.
    void ShowIntroDialogue();

    static void BuildTemplate(engine::GameObject& root);

protected:
    std::int32_t DrawSpin(bool paid) override;
    int SlotOf(std::int32_t id) const override { return id % 100 - 1; }
    std::optional<std::vector<RewardItem>> ClaimSpin(std::int32_t id) override;
    void OnSpinGranted(std::int32_t id) override;
    bool IsLastSpin() const override;
    const char* RateWindow() const override { return "SpinUI/SpinRateUI"; }
};

} // namespace Game
