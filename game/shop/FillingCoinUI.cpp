/*
 * Offers to pay for missing coins with diamonds. OnCreate() stores the price and fills the texts,
 * and the confirm button works out the cost again with the same DiamondsFor(), so the shown and
 * charged amounts follow one formula. A paid exchange changes the balances, reports itself, calls
 * OnClick and closes; a shortage leads to the diamond offer instead.
 */
#include "game/shop/FillingCoinUI.h"

#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/DiamondShortage.h"
#include "game/shop/ShopReports.h"
#include "game/tables/TableMgr.h"

#include <string>

namespace Game::UI {

namespace {

constexpr int kDiamondStoreTab = 1;

// Names the value table entry that holds how many coins one diamond buys. Null for other
// currencies makes DiamondsFor() use the default rate.
const char* RateKey(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::COIN:
        return "diamond_exchange_coin";
    case CurrencyType::ICON_COIN:
        return "diamond_exchange_icon";
    case CurrencyType::BANNER_COIN:
        return "diamond_exchange_banner";
    case CurrencyType::BACKGROUND_COIN:
        return "diamond_exchange_background";
    case CurrencyType::DRAWING_COIN:
        return "diamond_exchange_drawing";
    case CurrencyType::EFFECT_COIN:
        return "diamond_exchange_effect";
    case CurrencyType::DESKTOP_COIN:
        return "diamond_exchange_table";
    case CurrencyType::TRAY_COIN:
        return "diamond_exchange_tray";
    default:
        return nullptr;
    }
}

} // namespace

int FillingCoinUI::DiamondsFor(const PriceInfo& price) {
    TableMgr* tables = TableMgr::Instance();
    const char* key = RateKey(price.currencyType);
    int rate = key && tables ? tables->valueTable.ParseInt(key, kDefaultRate) : kDefaultRate;
    // A zero or negative table value would break the division below, so it falls back to the
    // default.
    if (rate <= 0) rate = kDefaultRate;
    // Rounds up, so a started portion costs a whole diamond: at a rate of 10, 25 coins give 34 /
    // 10 = 3 and 20 coins give 29 / 10 = 2.
    return (price.amount + rate - 1) / rate;
}

void FillingCoinUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 120, true);
    auto* window = root.AddComponent<FillingCoinUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {860, 700}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 260}, {800, 90}, 56, "Not enough coins");
    window->amountText = WindowBuilder::Label("AmountText", panel, {0, 120}, {800, 80}, 48);
    window->costText = WindowBuilder::Label("CostText", panel, {0, 20}, {800, 80}, 48);
    window->diamondText = WindowBuilder::Label("DiamondText", panel, {0, -80}, {800, 70}, 40);
    window->okBtn = WindowBuilder::TextButton("OkBtn", panel, {0, -240}, {360, 120}, "Exchange");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {370, 290}, {100, 100}, "X");
    window->addDiamondBtn = WindowBuilder::TextButton("AddDiamondBtn", panel, {340, -80}, {90, 90}, "+");
}

void FillingCoinUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(okBtn, this, &FillingCoinUI::OnOkBtnClick);
    HintDialog::Wire(closeBtn, this, &FillingCoinUI::OnCloseBtnClick);
    HintDialog::Wire(addDiamondBtn, this, &FillingCoinUI::OnAddDiamondBtnClick);
}

void FillingCoinUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing. price_ then
    // stays unset and the confirm button does nothing.
    const auto* price = std::any_cast<PriceInfo>(&param);
    if (!price) return;
    price_ = *price;
    PlayerMgr* player = PlayerMgr::Instance();
    if (amountText) amountText->SetText(std::to_string(price->amount));
    if (costText) costText->SetText(std::to_string(DiamondsFor(*price)));
    if (diamondText && player) diamondText->SetText(std::to_string(player->GetDiamonds()));
}

void FillingCoinUI::OnOkBtnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!price_ || !player) return;
    const int diamonds = DiamondsFor(*price_);
    if (player->GetDiamonds() < diamonds) {
        // The lambda captures nothing, so it converts to the plain function pointer Show() takes.
        // The cast holds because the host passed is this window.
        DiamondShortage::Show(*this, [](engine::MonoBehaviour& host) { static_cast<FillingCoinUI&>(host).Close(); });
        return;
    }
    player->SpendCurrency(CurrencyType::DIAMOND, diamonds, true);
    // The avatar store sends no such event; a theme model reports type 4 and the other stores 3.
    if (price_->storeKind != StoreKind::AvatarStore)
        ShopReports::Event("brick_consume_diamond", {{"type", price_->storeKind == StoreKind::ThemeModel ? "4" : "3"},
                                                     {"number", std::to_string(diamonds)}});
    // Sets the coin balance to 0 rather than adding the exchanged amount, so coins the player
    // still held are used up too.
    player->SetCurrency(price_->currencyType, 0, true);
    if (UserDataManager* store = UserDataManager::Instance())
        store->AddStatInt(StatKey::DiamondExchangeCoin, 1, false, StoreCategory::Statistics);
    UIMgr* windows = UIMgr::Instance();
    const bool themeModel = windows && windows->FindWindow<UIObject>("CheckThemeModelUI");
    ShopReports::DiamondExchange(1, themeModel ? 1 : 2, price_->amount, diamonds);
    // Reached just after a paid exchange, since the shortage branch has returned; the callback
    // runs before the window closes.
    if (OnClick) OnClick();
    Close();
}

void FillingCoinUI::OnAddDiamondBtnClick() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("ShopUI", kDiamondStoreTab);
}

} // namespace Game::UI
