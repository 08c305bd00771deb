#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <cstdint>

namespace Game {

class SeasonBattlePassActivity;

// The season pass's premium offer: the season's time left and the buy button; closes once
// premium arrived.
class SeasonBattlePassPremuimUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> timeTxt, priceTxt;
    engine::Ref<engine::ui::Button> buyBtn, closeBtn;
    float timerAccum = 0.0f;
    bool timerOn = true;
    SeasonBattlePassActivity* seasonPass = nullptr;

    void OnCreate(const std::any& param) override;
    void OnUpdate() override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnBuyBtnClick();
    void OnCloseBtnClick() { Close(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    // Binds the pass; false without one.
    virtual bool BindPass();
    // The PurchaseItem row id of the premium product.
    virtual std::int32_t PurchaseItemId() const;
    // Asks the pass to buy its premium product.
    virtual void BuyPremium();
    // The time left of the pass's period.
    virtual void RefreshCountdown();
    // The widgets on a root that carries the window component.
    static void BuildFrame(engine::GameObject& root, SeasonBattlePassPremuimUI& window);

private:
    void ShowPrice();
};

} // namespace Game
