#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The store's purchase sheet "PurchaseSheetUI": a product's name and price with Buy and
// Cancel. It answers its request exactly once: Buy confirms, Cancel or any other close
// cancels.
class PurchaseSheetUI : public UIObject {
public:
    static constexpr const char* kWindow = "PurchaseSheetUI";

    // The open parameter: what the sheet shows and where its answer goes.
    struct Request {
        std::string title, price;
        std::function<void(bool confirmed)> answer;
    };

    engine::Ref<engine::ui::Text> titleTxt, priceTxt;
    engine::Ref<engine::ui::Button> buyBtn, cancelBtn;

    static void BuildTemplate(engine::GameObject& root);

    // Shows the request's product and price.
    void OnCreate(const std::any& param) override;
    // Confirms the purchase and closes.
    void OnBuyBtnClick();
    // Cancels the purchase and closes.
    void OnCancelBtnClick();

protected:
    void Awake() override;
    // A sheet closed without an answer cancels.
    void OnUIDestroy() override;

private:
    void Answer(bool confirmed);

    std::function<void(bool)> answer_;
};

} // namespace Game::UI
