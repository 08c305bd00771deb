/*
 * Charges coins for a set and hands it over through the caller's grant callback. Buy compares the
 * balance with the price: if it suffices, the coins are spent at once, otherwise the exchange
 * window opens for the shortfall and the grant waits for its OnClick. The caller must pass a
 * non-empty grant, while paidAtOnce may be empty.
 */
#include "game/collection/SetPurchase.h"

#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/FillingCoinUI.h"
#include "game/tables/Model_TableItem.h"

#include <string>

namespace Game {

namespace {

void Report(const std::string& name, int type, const char* key, int value) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent(name, {{"type", std::to_string(type)}, {key, std::to_string(value)}});
}

} // namespace

// For 7 pieces: (70 + 4) / 5 = 14 in integer division.
int SetPurchase::PriceOf(const Model_TableItem& model) { return (model.count * 10 + 4) / 5; }

void SetPurchase::Buy(const std::function<void()>& grant, const std::function<void()>& paidAtOnce) const {
    PlayerMgr* player = PlayerMgr::Instance();
    UIMgr* windows = UIMgr::Instance();
    if (!player || !windows) return;
    const int coins = player->GetCurrency(CurrencyType::COIN);
    if (coins >= price) {
        player->SpendCurrency(CurrencyType::COIN, price, true);
        Report("brick_consume_gold", consumeType, "number", price);
        if (paidAtOnce) paidAtOnce();
        grant();
        return;
    }
    // A price of 200 with 150 coins asks for 50.
    auto* exchange = dynamic_cast<UI::FillingCoinUI*>(
        windows->Open("FillingCoinUI", PriceInfo(price - coins, CurrencyType::COIN, storeKind)));
    if (!exchange) return;
    UserDataManager* store = UserDataManager::Instance();
    // Raised before it is read below, so the report includes this opening.
    if (store) store->AddStatInt(exchangeStat, 1, false, StoreCategory::Statistics);
    Report("brick_open_ui_gold", exchangeOpenType, "P_number",
           store ? store->GetStatInt(exchangeStat, 0, false, StoreCategory::Statistics) : 0);
    const int type = consumeType;
    // Copies what it needs, since Buy has returned by the time this runs.
    exchange->OnClick = [grant, type, coins] {
        Report("brick_consume_gold", type, "number", coins);
        grant();
    };
}

} // namespace Game
