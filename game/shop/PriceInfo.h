#pragma once

#include "game/core/types/CurrencyType.h"
#include "game/shop/StoreKind.h"

namespace Game {

// The open parameter of "FillingCoinUI": how much of which currency is missing, and who asks.
struct PriceInfo {
    PriceInfo(int missing, CurrencyType currency, StoreKind kind)
        : currencyType(currency), amount(missing), storeKind(kind) {}

    CurrencyType currencyType;
    int amount;
    StoreKind storeKind;
};

} // namespace Game
