#pragma once

#include "platform/store/Store.h"
#include "platform/store/StoreBackend.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/store/StoreOrders.h"
#include "platform/store/StoreScript.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// The store of this machine. Products and prices come from a catalogue file; a purchase is paid
// at the store's servers (the backend), which give the order id and the signed receipt, and
// becomes an order in SQLite until the game finishes it. Its request is recorded before it is
// sent, so a purchase paid while the game died (or its answer was lost) is looked up at the next
// start and handed over then. Every answer is given on the store's
// own worker thread, in the order the calls were made; tests script failures, forged receipts,
// slow answers, restored purchases and replayed orders.
class LocalStore : public Store {
public:
    // The purchase sheet: shows a product's name and price and answers once, true to buy and
    // false to cancel. It is asked on the store's thread and may answer later from any thread.
    using PurchaseSheet =
        std::function<void(const std::string& title, const std::string& price, std::function<void(bool)> answer)>;

    LocalStore(StoreCatalogue catalogue, const std::string& dataFolder, std::unique_ptr<StoreBackend> backend);
    ~LocalStore() override;

    void SetListener(StoreListener listener) override;
    void RequestProducts(std::vector<std::string> productIds) override;
    // With a purchase sheet set, the sheet asks first; a cancelled sheet fails with "cancelled"
    // and records no order.
    void Purchase(const std::string& productId) override;
    // Sets the sheet every purchase asks before it charges; without one a purchase charges at once.
    void SetPurchaseSheet(PurchaseSheet sheet);
    void FinishOrder(const std::string& orderId) override;

    // Hands the product's orders over again by themselves, as a store restores purchases; when
    // this device has none, the servers issue one (a purchase made elsewhere) and it is recorded.
    void ReportRestored(const std::string& productId);
    // Hands a recorded order over once more; an unknown order id gives nothing.
    void Replay(const std::string& orderId);
    // Blocks until the worker has answered every call made so far (for tests).
    void WaitIdle();

    StoreScript& script() { return script_; }
    int OrderCount();

private:
    void Post(std::function<void()> work);
    void Run();
    // A new order of the product from the backend, recorded; none (with the reason) when refused.
    std::optional<StorePurchase> NewOrder(const std::string& productId, bool forged, std::string& error);
    // Asks the backend for the request's order (paying only when `pay`) and records it; the
    // request is forgotten when the servers refuse it and kept when they are not reached.
    std::optional<StorePurchase> Settle(const StoreOrders::Request& request, bool pay, bool forged, std::string& error);
    // Looks up the orders of the requests sent before that never got their answer.
    void SettleRequests();
    void HandOver(const StorePurchase& purchase);
    StoreListener Listener();
    void Charge(const std::string& productId);

    StoreCatalogue catalogue_;
    StoreOrders orders_;
    std::unique_ptr<StoreBackend> backend_;
    StoreScript script_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    StoreListener listener_;
    PurchaseSheet sheet_;
    // Expires with the store: a sheet answered after the store is gone is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
