#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The energy pop-up "PowerPopUI": a full refill for diamonds at today's ladder price, free
// when the free refill is due, or 30 energy for a rewarded video.
class PowerPopUI : public UIObject {
public:
    static constexpr int kRefill = 90;
    static constexpr int kVideoEnergy = 30;

    engine::Ref<engine::ui::Text> needDiamondText, haveDiamondText, addPowerText;
    engine::Ref<engine::GameObject> adBtnObj, powerIconObj, freeTxtObj;
    engine::Ref<engine::ui::Button> buyBtn, adBtn, addDiamondBtn, closeBtn;
    int price = 0;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    // Refreshes the diamonds owned on CURRENCY.
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Recomputes the price (the energy module's daily reset).
    void OnDailyReset();
    void OnBuyPowerBtnClick();
    void OnAdPowerBtnClick();
    void OnAddDiamondBtnClick();
    void OnCloseBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshPrice();
    void ShowHaveDiamonds();
    // Tells the main screen energy was obtained and closes.
    void FinishRefill();
};

} // namespace Game::UI
