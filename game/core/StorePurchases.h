#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

// The store purchases screens of lower floors make: buying a product and its price text. The
// purchase module implements them and is the current one while it lives.
class StorePurchases {
public:
    using PurchaseCallback = std::function<void(bool success, const std::string& message)>;

    // The live purchase module, or null when none exists.
    static StorePurchases* Get() { return current_; }

    StorePurchases(const StorePurchases&) = delete;
    StorePurchases& operator=(const StorePurchases&) = delete;

    // Buys the store product `productId`, granted as the game's product value `product`; the
    // callback hears (true, order id) once the purchase is granted, or false.
    virtual void Purchase(const std::string& productId, std::int32_t product, PurchaseCallback callback) = 0;
    // The store's price text of the product; empty before the store answered.
    virtual std::string GetPriceText(const std::string& productId) const = 0;

protected:
    StorePurchases() { current_ = this; }
    // A destroyed module never stays reachable through Get.
    virtual ~StorePurchases() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline StorePurchases* current_ = nullptr;
};

} // namespace Game
