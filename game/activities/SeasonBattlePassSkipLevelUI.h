#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <cstdint>
#include <functional>

namespace Game {

// The pass's skip screen: the levels left, the diamond cost and the player's diamonds; confirms
// the skip or, when short, shows the tip and the diamond offer.
class SeasonBattlePassSkipLevelUI : public UIObject {
public:
    static constexpr float kOfferDelay = 1.5f;

    engine::Ref<engine::ui::Text> levelTxt, costTxt, diamondTxt;
    engine::Ref<engine::ui::Button> okBtn, addDiamondBtn, closeBtn;
    // The pass it skips: its cost, its skip and the levels left (none without a season).
    std::function<std::int32_t()> skipCost;
    std::function<bool()> skipAll;

    void OnCreate(const std::any& param) override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnAddDiamondBtnClick();
    void OnOkBtnClick();
    void OnCloseBtnClick() { Close(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    // Binds the pass; false when there is none.
    virtual bool BindPass();
    // The levels-left text.
    virtual void ShowLevels();
    void RefreshDiamonds();
    // The widgets on a window root.
    static void BuildFrame(engine::GameObject& root, SeasonBattlePassSkipLevelUI& window);

private:
    engine::Routine OfferAndClose();
};

} // namespace Game
