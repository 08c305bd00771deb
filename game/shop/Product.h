#pragma once

#include "game/shop/ProductId.h"

#include <string>

namespace Game {

// A product bought with money as its PurchaseItem row lists it: the store product id, the product
// value and the row. Resolved once when a purchase starts or arrives, and carried to its grant.
struct Product {
    std::string storeId;
    ProductId id = ProductId::NONE;
    int rowId = 0; // 0 when the table lacks the store id

    // The product of a store product id's PurchaseItem row; NONE when the table lacks the id.
    static Product Of(const std::string& storeId);
};

} // namespace Game
