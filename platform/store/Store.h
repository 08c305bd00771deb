#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A completed purchase as the store reports it: the order, its signed receipt, and whether the
// store hands it over by itself (a restored or replayed order) rather than as the answer to a
// purchase the game started.
struct StorePurchase {
    std::string productId;
    std::string orderId;
    std::string receipt;
    bool restored = false;
};

// Where the store's answers go. Every callback may run on a thread of the store's own.
struct StoreListener {
    // The product list: a JSON array of objects ("productId", "type", "price", "price_amount",
    // "price_amount_micros", "price_currency_code", "title", "description").
    std::function<void(const std::string& productList)> onProducts;
    std::function<void(const StorePurchase& purchase)> onPurchased;
    std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
};

// The app store as the game calls it: a product list and purchases that complete later.
class Store {
public:
    virtual ~Store() = default;

    // Replaces the listener; answers already under way go to the new one, and it hears the orders
    // not finished yet.
    virtual void SetListener(StoreListener listener) = 0;
    // Asks for the products of these ids, in this order; the answer arrives as onProducts.
    virtual void RequestProducts(std::vector<std::string> productIds) = 0;
    // Starts buying a product; onPurchased or onPurchaseFailed follows.
    virtual void Purchase(const std::string& productId) = 0;
    // The order's goods are granted and kept: the store stops handing it over. Until then every
    // new listener hears it again, as a restored purchase.
    virtual void FinishOrder(const std::string& orderId) = 0;
};

} // namespace platform
