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
// becomes an order in SQLite until the game finishes it. Every answer is given on the store's
// own worker thread, in the order the calls were made; tests script failures, forged receipts,
// slow answers, restored purchases and replayed orders.
class LocalStore : public Store {
public:
    LocalStore(StoreCatalogue catalogue, const std::string& dataFolder, std::unique_ptr<StoreBackend> backend);
    ~LocalStore() override;

    void SetListener(StoreListener listener) override;
    void RequestProducts(std::vector<std::string> productIds) override;
    void Purchase(const std::string& productId) override;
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
    void HandOver(const StorePurchase& purchase);
    StoreListener Listener();

    StoreCatalogue catalogue_;
    StoreOrders orders_;
    std::unique_ptr<StoreBackend> backend_;
    StoreScript script_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    StoreListener listener_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
