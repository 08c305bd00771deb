#pragma once

#include "game/core/Singleton.h"
#include "game/core/StorePurchases.h"
#include "game/shop/Product.h"
#include "game/shop/StoreProductInfo.h"
#include "platform/store/ReceiptVerifier.h"
#include "platform/store/Store.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Game {

// The purchase module: the product catalogue with its cached store prices, the one call
// through which screens buy, the purchase counters and reports, and the routing of a
// purchase that no screen waits for. Store answers arrive on the main thread; a purchase is
// granted only when the verifier (the game server) accepts its receipt and its order was never
// granted before. The goods, the counters and the order's granted mark are written in one
// commit; the store is told to finish an order once its grant is found kept, so an order that
// was not granted (a kill, no answer from the server) is handed over again at the next start.
class PayMgr : public Singleton<PayMgr>, public StorePurchases {
public:
    static constexpr const char* kPriceCacheKey = "PayPricePar";
    static constexpr const char* kGrantedOrdersKey = "payGrantedOrders";
    static constexpr const char* kUnverifiedMessage = "receipt not verified";

    // Fills the prices from the cache and the PurchaseItem table.
    void SetupPrices();
    // Connects the store and asks it for the products of the PurchaseItem table, in table order.
    void ConnectStore(std::unique_ptr<platform::Store> store, std::unique_ptr<platform::ReceiptVerifier> verifier);
    // The local store of this machine with its catalogue beside the build settings, paid and
    // checked at the game server.
    void ConnectLocalStore();
    // The local store's purchase sheet: opens "PurchaseSheetUI" on the main thread; where no
    // sheet can open, the purchase is cancelled.
    static void ShowPurchaseSheet(const std::string& title, const std::string& price, std::function<void(bool)> answer);

    // Buys a product; the callback hears (true, order id) once the purchase is granted, or false.
    void Purchase(const std::string& productId, ProductId product, PurchaseCallback callback);
    // The same with the product value as a number.
    void Purchase(const std::string& productId, std::int32_t product, PurchaseCallback callback) override {
        Purchase(productId, static_cast<ProductId>(product), std::move(callback));
    }

    std::string GetPriceText(const std::string& productId) const override;
    float GetPriceAmount(const std::string& productId) const;
    // Applies a product list (a JSON array) and caches a non-empty one under "PayPricePar".
    void ParsePriceList(const std::string& text);
    void SetProductInfo(const StoreProductInfo& info);

    int GetBuyCount(const std::string& productId) const;
    int GetTotalBuyCount() const;
    // The product's counter +1, then IapPurchaseTimes +1.
    void AddBuyCount(const std::string& productId);
    // IapPurchaseNum + the product's price amount.
    void AddRevenue(const std::string& productId);
    void ReportPurchaseEvent(const std::string& productId, double value, const std::string& currency);
    void ReportTotalRevenue();
    // Grants a purchase that no screen waits for, routed by its product value.
    void DeliverProduct(const Product& product, const std::string& order);

    // Store answers, on the main thread.
    void OnPurchased(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    bool WasGranted(const std::string& orderId) const { return grantedOrders_.count(orderId) > 0; }
    platform::Store* store() const { return store_.get(); }

    std::map<std::string, StoreProductInfo> productInfos;
    std::map<std::string, float> priceAmounts;

private:
    // A purchase's product and the screen's callback, none when no screen waits for it.
    struct Waiting {
        Product product;
        PurchaseCallback callback;
    };

    // The first screen waiting for this product, taken off the list.
    std::optional<Waiting> TakeWaiting(const std::string& productId);
    void OnVerified(const platform::StorePurchase& purchase, Waiting waiting, bool verified);
    void CompletePurchase(const platform::StorePurchase& purchase, const Waiting& waiting);
    void ReportCompleted(const Product& product, const std::string& order);
    void LoadGrantedOrders();
    void RecordGranted(const std::string& orderId);

    std::unique_ptr<platform::Store> store_;
    std::unique_ptr<platform::ReceiptVerifier> verifier_;
    std::deque<Waiting> waiting_;
    std::set<std::string> grantedOrders_;
    std::set<std::string> checking_; // orders whose receipts are being verified
    bool grantedLoaded_ = false;
};

} // namespace Game
