/*
 * Shows the premium price and a countdown, and passes a purchase request on to the season pass.
 * OnCreate binds the pass first and fills both texts only if that succeeds; OnUpdate then renews
 * the countdown about once a second. The buy button merely starts the purchase: the window stays
 * open until the BATTLEPASS_PREMUIM event or the close button closes it. Binding, product id,
 * purchase and countdown are virtual, so a derived window can swap them and keep the flow.
 */
#include "game/activities/SeasonBattlePassPremuimUI.h"

#include "engine/core/Time.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/BattlePassRules.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/core/StorePurchases.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/tables/BattlePassInfo_TableItem.h"

namespace Game {

void SeasonBattlePassPremuimUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(buyBtn, this, &SeasonBattlePassPremuimUI::OnBuyBtnClick);
    UI::HintDialog::Wire(closeBtn, this, &SeasonBattlePassPremuimUI::OnCloseBtnClick);
}

// The result depends on the season row alone, so seasonPass may still be null after true;
// BuyPremium checks it for that reason.
bool SeasonBattlePassPremuimUI::BindPass() {
    seasonPass = SeasonBattlePassActivity::Current();
    return SeasonBattlePassActivity::SeasonRow(SeasonBattlePassActivity::SeasonRecord()) != nullptr;
}

std::int32_t SeasonBattlePassPremuimUI::PurchaseItemId() const {
    const BattlePassInfo_TableItem* row = SeasonBattlePassActivity::SeasonRow(SeasonBattlePassActivity::SeasonRecord());
    return row ? row->productId : 0;
}

void SeasonBattlePassPremuimUI::OnCreate(const std::any&) {
    if (!BindPass()) return;
    ShowPrice();
    RefreshCountdown();
}

// Without a store, a product text or a price text the label keeps the "$" it was built with.
void SeasonBattlePassPremuimUI::ShowPrice() {
    const std::string product = BattlePassRules::ProductText(PurchaseItemId());
    const StorePurchases* pay = StorePurchases::Get();
    const std::string price = pay && !product.empty() ? pay->GetPriceText(product) : std::string();
    if (priceTxt && !price.empty()) priceTxt->SetText(price);
}

void SeasonBattlePassPremuimUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    const ActivityMgr* activities = ActivityMgr::Instance();
    if (timeTxt && time && activities)
        timeTxt->SetText(GameUtils::FormatTimeSpan(activities->GetEndTime(ActivityType::BattlePass) - time->UtcNow()));
}

void SeasonBattlePassPremuimUI::OnUpdate() {
    if (!timerOn) return;
    timerAccum += engine::Time::deltaTime();
    if (timerAccum < 1.0f) return;
    RefreshCountdown();
    // Subtracting keeps the remainder for the next tick: 1.02 leaves 0.02. After a single 3.5
    // second frame the text is refreshed on three frames in a row before the rest drops below a
    // second.
    timerAccum -= 1.0f;
}

void SeasonBattlePassPremuimUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::BATTLEPASS_PREMUIM) Close();
}

void SeasonBattlePassPremuimUI::OnBuyBtnClick() { BuyPremium(); }

void SeasonBattlePassPremuimUI::BuyPremium() {
    if (seasonPass) seasonPass->BuyPremium();
}

void SeasonBattlePassPremuimUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 130, true);
    BuildFrame(root, *root.AddComponent<SeasonBattlePassPremuimUI>());
}

// Takes the base type, so a root that carries a derived window can get the same widgets.
void SeasonBattlePassPremuimUI::BuildFrame(engine::GameObject& root, SeasonBattlePassPremuimUI& frame) {
    using UI::WindowBuilder;
    SeasonBattlePassPremuimUI* window = &frame;
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 900}, engine::Color::white());
    window->timeTxt = WindowBuilder::Label("Time", panel->transform(), {0, 350}, {400, 60}, 36);
    window->priceTxt = WindowBuilder::Label("Price", panel->transform(), {0, -250}, {300, 60}, 40, "$");
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", panel->transform(), {0, -350}, {400, 120}, "Buy");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel->transform(), {400, 400}, {100, 100}, "X");
}

} // namespace Game
