#pragma once

#include "game/activities/WheelScreen.h"

namespace Game {

// The standing brick carnival's wheel window: the slots of the module's round (slot i shows
// SpinReward id i + 1), its free first spin and diamond price, and the time to the next local day.
class BrickCarnivalUI : public WheelScreen {
public:
    static constexpr int kSlots = 8;

    bool timerOn = true;

    // A boolean argument marks an opening by the automatic pop-up chain.
    void OnCreate(const std::any& param) override;
    void Refresh() override;
    void RefreshCountdown() override;

    static void BuildTemplate(engine::GameObject& root);

protected:
    std::int32_t DrawSpin(bool paid) override;
    int SlotOf(std::int32_t id) const override { return id - 1; }
    std::optional<std::vector<RewardItem>> ClaimSpin(std::int32_t id) override;
    void OnSpinGranted(std::int32_t id) override;
    bool IsLastSpin() const override;
    const char* RateWindow() const override { return "BrickCarnivalRateUI"; }
    // An automatic opening offers the VIP pack on the way out.
    void OnClosing() override;
};

} // namespace Game
