#pragma once

#include "engine/core/Routine.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/activities/DailyAdSetItem.h"
#include "game/core/window/UIObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

// The daily ad set window: today's row as three slots, the set's picture and a countdown to the
// next UTC day.
class DailyAdSetUI : public UIObject {
public:
    static constexpr int kStartMode = 1;
    static constexpr float kTransitionStep = 0.5f;

    std::vector<engine::Ref<DailyAdSetItem>> ItemList;
    engine::Ref<engine::ui::Text> LeftTimeText;
    engine::Ref<engine::ui::Image> SetImage;
    engine::Ref<engine::GameObject> CloseBtnObj;
    engine::Ref<engine::ui::Button> closeBtn;
    int openMode = -1;

    // Keeps the open mode, starts the countdown and fills the slots.
    void OnCreate(const std::any& param) override;
    // DAILY_AD_SET_REFESH plays the move from the claimed slot to the next.
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Stops the countdown, runs a day reset that waited, and lets the daily chain go on.
    void OnUIDestroy() override;
    void OnCloseBtnClick();
    void SetCloseBtnActive(bool shown);
    // The countdown text for the time left to the next UTC day.
    static std::string CountdownText(engine::TimeSpan left);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void RefreshItems();
    void ShowSetImage();
    void UpdateCountdown();
    engine::Routine PlayClaimTransition();
    void PlayItemTransition(int index, const std::string& state);

    std::optional<std::uint32_t> countdownListener_;
};

} // namespace Game
