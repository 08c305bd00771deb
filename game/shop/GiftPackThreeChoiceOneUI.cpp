/*
 * Builds and runs a pop-up that offers up to three packs of one kind with a countdown to the end
 * of the offer. BuildTemplate lays out the objects and fills the fields the other methods use.
 * OnCreate then binds pack rows to the cards and subscribes to the gift manager's ticks, which
 * drive UpdateCountdown. The open mode stored there decides what the close button does besides
 * closing, and OnUIDestroy ends the subscription.
 */
#include "game/shop/GiftPackThreeChoiceOneUI.h"

#include "engine/core/GameObject.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/shop/GiftPackCountdown.h"
#include "game/shop/GiftPackItem.h"
#include "game/shop/PopupMode.h"
#include "game/shop/ShopReports.h"
#include "game/shop/ShopSound.h"
#include "game/tables/GiftPack_TableItem.h"

#include <string>

namespace Game::UI {

namespace {

constexpr int kCards = 3;

} // namespace

void GiftPackThreeChoiceOneUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 112, true);
    auto* window = root.AddComponent<GiftPackThreeChoiceOneUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1300}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 590}, {800, 90}, 60, "Starter packs");
    window->LeftTimeText = WindowBuilder::Label("LeftTimeText", panel, {0, 500}, {600, 70}, 44);
    // Hidden until the first tick, so no blank timer shows; UpdateCountdown turns it on.
    window->LeftTimeText->gameObject()->SetActive(false);
    for (int i = 0; i < kCards; ++i) {
        // Cards stack downwards in steps of 330: y is 300, -30 and -360 for i = 0, 1 and 2, which
        // leaves 30 between cards 300 high.
        auto* card = WindowBuilder::Panel("Item" + std::to_string(i), panel, {0, 300.0f - 330.0f * i}, {940, 300},
                                          engine::Color(0.93f, 0.95f, 1.0f, 1.0f))
                         ->gameObject()
                         ->AddComponent<GiftPackItem>();
        GiftPackItem::BuildCard(*card, 3);
        window->GiftPackItemList.emplace_back(card);
    }
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {440, 610}, {100, 100}, "X");
}

void GiftPackThreeChoiceOneUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(closeBtn, this, &GiftPackThreeChoiceOneUI::OnCloseBtnClick);
}

void GiftPackThreeChoiceOneUI::OnCreate(const std::any& param) {
    openMode = PopupMode::Of(param, openMode);
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    // Dropping the old id first keeps a repeated OnCreate from leaving two listeners. The callback
    // holds a bare this, so it must be removed before the window is gone.
    gifts->RemoveSecondListener(secondListener_);
    secondListener_ = gifts->AddSecondListener([this](const engine::DateTime& now) { UpdateCountdown(now); });
    endTime = gifts->GetPackEndTime(GiftPackKind::ThreeChoiceOne);
    const bool fromStart = openMode == PopupOpenMode::Start;
    const auto rows = gifts->GetPacksOfType(GiftPackKind::ThreeChoiceOne);
    // The shorter list sets the limit: a fourth pack gets no card, and with two packs the third
    // card is not initialised here.
    for (std::size_t i = 0; i < rows.size() && i < GiftPackItemList.size(); ++i)
        if (GiftPackItemList[i])
            GiftPackItemList[i]->InitGiftPackItem(*rows[i], [fromStart] {
                if (GiftPackMgr* chain = GiftPackMgr::Instance(); chain && fromStart) chain->PopNextAutoUI();
            });
    if (openMode == PopupOpenMode::Guide) ShopReports::GuideClick();
    ShopSound::Play("UpdateStore");
}

void GiftPackThreeChoiceOneUI::UpdateCountdown(const engine::DateTime& now) {
    if (!LeftTimeText) return;
    LeftTimeText->gameObject()->SetActive(true);
    LeftTimeText->SetText(GiftPackCountdown::Text(endTime - now));
}

void GiftPackThreeChoiceOneUI::OnCloseBtnClick() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    // The two modes exclude each other: Start moves on to the next automatic window, Auto
    // announces the close as an event with the pack kind, and other modes just close.
    if (openMode == PopupOpenMode::Start && gifts) gifts->PopNextAutoUI();
    if (openMode == PopupOpenMode::Auto)
        if (UIMgr* windows = UIMgr::Instance())
            windows->SendEvent(GameEventId::GIFTPACK_UI_CLOSE, GiftPackKind::ThreeChoiceOne);
    Close();
}

void GiftPackThreeChoiceOneUI::OnUIDestroy() {
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->RemoveSecondListener(secondListener_);
}

} // namespace Game::UI
