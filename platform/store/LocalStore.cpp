#include "platform/store/LocalStore.h"

#include <chrono>

namespace platform {

LocalStore::LocalStore(StoreCatalogue catalogue, const std::string& dataFolder, std::string receiptKey)
    : catalogue_(std::move(catalogue)), orders_(dataFolder), signature_(std::move(receiptKey)),
      worker_([this] { Run(); }) {}

LocalStore::~LocalStore() {
    alive_.reset();
    script_.ReleaseAnswers();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void LocalStore::SetListener(StoreListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

StoreListener LocalStore::Listener() {
    std::lock_guard lock(mutex_);
    return listener_;
}

void LocalStore::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    changed_.notify_all();
}

void LocalStore::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        script_.WaitWhileHeld();
        work();
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        changed_.notify_all();
    }
}

void LocalStore::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

int LocalStore::OrderCount() {
    WaitIdle();
    return orders_.Count();
}

StorePurchase LocalStore::NewOrder(const std::string& productId, bool forged) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return orders_.Add(productId, now, [&](const std::string& orderId) {
        return forged ? ReceiptSignature("forged").Sign(productId, orderId, now)
                      : signature_.Sign(productId, orderId, now);
    });
}

void LocalStore::RequestProducts(std::vector<std::string> productIds) {
    Post([this, ids = std::move(productIds)] {
        const StoreListener listener = Listener();
        if (listener.onProducts) listener.onProducts(catalogue_.ProductList(ids));
    });
}

void LocalStore::SetPurchaseSheet(PurchaseSheet sheet) {
    std::lock_guard lock(mutex_);
    sheet_ = std::move(sheet);
}

void LocalStore::Purchase(const std::string& productId) {
    Post([this, productId] {
        const StoreListener listener = Listener();
        std::optional<std::string> failure = script_.TakeFailure();
        const CatalogueProduct* product = catalogue_.Find(productId);
        if (!failure && !product) failure = "unknown product";
        if (failure) {
            if (listener.onPurchaseFailed) listener.onPurchaseFailed(productId, *failure);
            return;
        }
        PurchaseSheet sheet;
        {
            std::lock_guard lock(mutex_);
            sheet = sheet_;
        }
        if (!sheet) return Charge(productId);
        std::weak_ptr<int> alive = alive_;
        sheet(product->title, catalogue_.PriceText(product->priceMicros), [this, alive, productId](bool confirmed) {
            if (alive.expired()) return;
            Post([this, productId, confirmed] {
                if (confirmed) return Charge(productId);
                if (const StoreListener listener = Listener(); listener.onPurchaseFailed)
                    listener.onPurchaseFailed(productId, "cancelled");
            });
        });
    });
}

void LocalStore::Charge(const std::string& productId) {
    const StorePurchase purchase = NewOrder(productId, script_.TakeForgery());
    if (const StoreListener listener = Listener(); listener.onPurchased) listener.onPurchased(purchase);
}

void LocalStore::ReportRestored(const std::string& productId) {
    Post([this, productId] {
        StorePurchase purchase = NewOrder(productId, false);
        purchase.restored = true;
        if (const StoreListener listener = Listener(); listener.onPurchased) listener.onPurchased(purchase);
    });
}

void LocalStore::Replay(const std::string& orderId) {
    Post([this, orderId] {
        const std::optional<StorePurchase> purchase = orders_.Find(orderId);
        if (const StoreListener listener = Listener(); purchase && listener.onPurchased) listener.onPurchased(*purchase);
    });
}

} // namespace platform
