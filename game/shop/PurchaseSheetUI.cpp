/*
 * Shows a purchase request and passes the player's decision back through the callback that came
 * with it. OnCreate stores the callback, and the buttons and the window's destruction all go
 * through Answer, where the first one to arrive uses it up.
 */
#include "game/shop/PurchaseSheetUI.h"

#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void PurchaseSheetUI::Awake() {
    HintDialog::Wire(buyBtn, this, &PurchaseSheetUI::OnBuyBtnClick);
    HintDialog::Wire(cancelBtn, this, &PurchaseSheetUI::OnCancelBtnClick);
}

void PurchaseSheetUI::OnCreate(const std::any& param) {
    const auto* request = std::any_cast<Request>(&param);
    // Without a Request no callback is stored, so the buttons merely close the sheet.
    if (!request) return;
    answer_ = request->answer;
    if (titleTxt) titleTxt->SetText(request->title);
    if (priceTxt) priceTxt->SetText(request->price);
}

void PurchaseSheetUI::Answer(bool confirmed) {
    // The callback is taken out and the member cleared before the call, so the Answer(false) from
    // OnUIDestroy after a Buy click finds nothing left to call, even if the callback itself closes
    // the sheet.
    if (auto answer = std::move(answer_)) {
        answer_ = nullptr;
        answer(confirmed);
    }
}

void PurchaseSheetUI::OnBuyBtnClick() {
    Answer(true);
    Close();
}

void PurchaseSheetUI::OnCancelBtnClick() {
    Answer(false);
    Close();
}

void PurchaseSheetUI::OnUIDestroy() { Answer(false); }

void PurchaseSheetUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 190, true);
    auto* window = root.AddComponent<PurchaseSheetUI>();
    engine::Transform* sheet =
        WindowBuilder::Panel("Sheet", root.transform(), {0, -660}, {1080, 600}, engine::Color(0.97f, 0.97f, 0.97f, 1))
            ->transform();
    WindowBuilder::Label("Store", sheet, {0, 230}, {900, 70}, 40, "Confirm your purchase");
    window->titleTxt = WindowBuilder::Label("titleTxt", sheet, {0, 130}, {900, 90}, 56);
    window->priceTxt = WindowBuilder::Label("priceTxt", sheet, {0, 30}, {900, 80}, 52);
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", sheet, {0, -100}, {800, 120}, "Buy");
    window->cancelBtn = WindowBuilder::TextButton("CancelBtn", sheet, {0, -230}, {800, 100}, "Cancel");
    window->cancelBtn->targetGraphic->color = window->cancelBtn->normalColor = engine::Color(0.6f, 0.6f, 0.65f, 1);
}

} // namespace Game::UI
