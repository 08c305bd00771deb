#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/shop/PriceInfo.h"

#include <functional>
#include <optional>

namespace Game::UI {

// The coin exchange: shows a missing amount and the diamonds it costs; its OK pays the
// diamonds, empties the priced currency and runs the caller's `OnClick`, or with too few
// diamonds leads to the best diamond offer.
class FillingCoinUI : public UIObject {
public:
    static constexpr int kDefaultRate = 10;

    engine::Ref<engine::ui::Text> amountText, diamondText, costText;
    engine::Ref<engine::ui::Button> okBtn, closeBtn, addDiamondBtn;
    // Run once the exchange is paid; set by the caller right after opening.
    std::function<void()> OnClick;

    static void BuildTemplate(engine::GameObject& root);

    // Takes the `PriceInfo`; anything else leaves the window empty.
    void OnCreate(const std::any& param) override;
    // Pays and runs `OnClick`; with too few diamonds shows the hint and the best diamond offer.
    void OnOkBtnClick();
    void OnAddDiamondBtnClick();
    void OnCloseBtnClick() { Close(); }

    // Diamonds for `amount` of the currency: divided by its exchange rate, rounded up.
    static int DiamondsFor(const PriceInfo& price);

protected:
    void Awake() override;

private:
    std::optional<PriceInfo> price_;
};

} // namespace Game::UI
