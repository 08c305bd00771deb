#pragma once

#include "game/net/StatKey.h"
#include "game/shop/StoreKind.h"

#include <functional>

namespace Game {

class Model_TableItem;

// Buying a set with coins: paid at once when the coins suffice, else through the coin exchange
// window, which grants the set only once the player has exchanged.
struct SetPurchase {
    int price = 0;
    StoreKind storeKind = StoreKind::CoinStore;
    StatKey exchangeStat = StatKey::OpenExchangeIconStore;
    int consumeType = 1;      // "type" of "brick_consume_gold"
    int exchangeOpenType = 2; // "type" of "brick_open_ui_gold"

    // Coins for a set: ceil(pieces / 5 x 10), twice the piece count.
    static int PriceOf(const Model_TableItem& model);

    // Spends the price and grants, or opens the exchange for the shortfall; `paidAtOnce` runs
    // between the spending and the grant of a direct payment.
    void Buy(const std::function<void()>& grant, const std::function<void()>& paidAtOnce = {}) const;
};

} // namespace Game
