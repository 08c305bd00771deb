#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/ItemType.h"
#include "game/core/window/UIObject.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Game {
class DailyActivityUI;
class FinishSessionState;
} // namespace Game

namespace Game::UI {

class ModelRewardIcon;

// The model reward screen "ModelRewardUI": the model's name and rarity and one icon per amount the
// last finished part earned, revealed one after another, then the exit. It grants nothing.
class ModelRewardUI : public UIObject {
public:
    static constexpr float kRevealWait = 2.0f;
    static constexpr float kIconInterval = 0.3f;
    // Cells on the track of the daily activity's claim panel.
    static constexpr int kDailySteps = 10;

    engine::Ref<engine::ui::Text> nameTxt, rarityTxt;
    engine::Ref<engine::ui::Image> rarityImg;
    engine::Ref<engine::GameObject> rewardObj, nextObj, HandObj, finishRoot, activeDailyRoot;
    engine::Ref<engine::ui::Button> exitBtn;
    // The daily activity's claim panel under activeDailyRoot; when done it leaves through OnExitBtnClick.
    engine::Ref<DailyActivityUI> dailyPanel;
    std::function<void()> OnExitAction;
    std::vector<engine::Ref<ModelRewardIcon>> rewardIcons;

    // The rewards of a finished part in display order, with the item shown for each (amount 0 included).
    static std::vector<std::pair<ItemType, std::int32_t>> RewardList(const FinishSessionState& state);

    void OnCreate(const std::any& param) override;
    // The action run once the screen blur has finished.
    void SetUIScreenBlurCallBack(std::function<void()> action);
    // A running, unfinished daily activity first swaps in its panel; otherwise reports and runs OnExitAction.
    void OnExitBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine RevealRoutine();
    void SetExitEnabled(bool enabled);
};

} // namespace Game::UI
