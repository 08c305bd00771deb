#pragma once

#include "platform/store/ReceiptSignature.h"
#include "platform/store/Store.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/store/StoreOrders.h"
#include "platform/store/StoreScript.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// The store of this machine. Products and prices come from a catalogue file; each completed
// purchase becomes an order in SQLite with a signed receipt. Every answer is given on the
// store's own worker thread, in the order the calls were made; tests script failures,
// forged receipts, slow answers, restored purchases and replayed orders.
class LocalStore : public Store {
public:
    LocalStore(StoreCatalogue catalogue, const std::string& dataFolder, std::string receiptKey);
    ~LocalStore() override;

    void SetListener(StoreListener listener) override;
    void RequestProducts(std::vector<std::string> productIds) override;
    void Purchase(const std::string& productId) override;

    // Hands a purchase of the product over by itself, as a store does with a restored purchase.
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
    StorePurchase NewOrder(const std::string& productId, bool forged);
    StoreListener Listener();

    StoreCatalogue catalogue_;
    StoreOrders orders_;
    ReceiptSignature signature_;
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
