/*
 * Runs a store on one worker thread: public calls queue work, Run executes it in order, and the
 * listener is called from that thread. A purchase goes from Purchase, through the sheet if one is
 * set, to Charge, NewOrder and Settle, which asks the backend and records the order. Unfinished
 * orders are handed over again after each SetListener. mutex_ guards the listener, the sheet, the
 * queue and the worker's flags.
 */
#include "platform/store/LocalStore.h"

#include "engine/core/Debug.h"
#include "engine/text/Crypto.h"

namespace platform {
namespace {

constexpr std::size_t kRequestIdBytes = 16;

} // namespace

// The thread starts as soon as worker_ is initialised, so the members Run uses must be declared
// before it; declaration order decides, not this list.
LocalStore::LocalStore(StoreCatalogue catalogue, const std::string& dataFolder, std::unique_ptr<StoreBackend> backend)
    : catalogue_(std::move(catalogue)), orders_(dataFolder), backend_(std::move(backend)), worker_([this] { Run(); }) {}

LocalStore::~LocalStore() {
    // Makes later answers from a purchase sheet return without touching the store. Held answers
    // are then released so the worker can go on and be joined.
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
    {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    Post([this] {
        // Settling comes first so that orders recovered from earlier requests are stored before
        // the unfinished ones are read.
        SettleRequests();
        for (const StorePurchase& purchase : orders_.Unfinished()) HandOver(purchase);
    });
}

void LocalStore::HandOver(const StorePurchase& purchase) {
    if (const StoreListener listener = Listener(); listener.onPurchased) listener.onPurchased(purchase);
}

// Returns a copy, so callbacks run without mutex_ held and may call the store again.
StoreListener LocalStore::Listener() {
    std::lock_guard lock(mutex_);
    return listener_;
}

void LocalStore::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    // The worker and WaitIdle wait on the same condition, so waking just one thread could wake the
    // wrong one.
    changed_.notify_all();
}

void LocalStore::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stops only once the queue is empty: work queued before the destructor still runs.
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitIdle never finds an empty queue while the
            // item just taken is unfinished.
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

// Must not be called from the worker, for example in a listener callback: busy_ is true there, so
// the wait would never end. An open sheet does not count as work once its call has returned.
void LocalStore::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

int LocalStore::OrderCount() {
    WaitIdle();
    return orders_.Count();
}

std::optional<StorePurchase> LocalStore::NewOrder(const std::string& productId, bool forged, std::string& error) {
    const auto random = engine::crypto::RandomBytes(kRequestIdBytes);
    const StoreOrders::Request request{random ? engine::crypto::ToHex(random.Value()) : std::string(), productId};
    // The request is recorded before the servers are asked, so an answer that gets lost can be
    // looked up later under the same id. The 16 random bytes give 32 hex digits.
    if (!random || !orders_.AddRequest(request)) {
        error = "the purchase could not be recorded";
        return std::nullopt;
    }
    return Settle(request, true, forged, error);
}

std::optional<StorePurchase> LocalStore::Settle(const StoreOrders::Request& request, bool pay, bool forged,
                                                std::string& error) {
    IssueReply reply;
    if (backend_)
        reply = backend_->Issue(request.productId, request.requestId, !pay);
    else
        reply.error = "no store servers";
    error = reply.error;
    if (!reply.order) {
        // A request the servers answered without an order is closed; one that did not reach them
        // is kept for the next SettleRequests.
        if (reply.reached) orders_.DropRequest(request.requestId);
        return std::nullopt;
    }
    StorePurchase purchase{request.productId, reply.order->orderId, reply.order->receipt, false};
    // A forgery: the payload names the order, the signature is not the servers'.
    if (forged) purchase.receipt = purchase.receipt.substr(0, purchase.receipt.rfind('.') + 1) + std::string(64, '0');
    orders_.Add(purchase, request.requestId);
    return purchase;
}

// Passes pay as false, so the backend looks up earlier purchases and is not asked to make new
// ones.
void LocalStore::SettleRequests() {
    std::string error;
    for (const StoreOrders::Request& request : orders_.Requests())
        if (!Settle(request, false, false, error) && !error.empty())
            engine::Debug::Log("local store: purchase request " + request.requestId + " not settled: " + error);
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
        // Taken before the product is checked, so a scripted failure is used up even by an unknown
        // product and its text wins.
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
        // Without a sheet the purchase is charged at once, as if confirmed.
        if (!sheet) return Charge(productId);
        std::weak_ptr<int> alive = alive_;
        sheet(product->title, catalogue_.PriceText(product->priceMicros), [this, alive, productId](bool confirmed) {
            if (alive.expired()) return;
            // The sheet may answer on any thread, so the outcome is queued to the worker, and the
            // listener is read again then.
            Post([this, productId, confirmed] {
                if (confirmed) return Charge(productId);
                if (const StoreListener listener = Listener(); listener.onPurchaseFailed)
                    listener.onPurchaseFailed(productId, "cancelled");
            });
        });
    });
}

void LocalStore::Charge(const std::string& productId) {
    std::string error;
    const std::optional<StorePurchase> purchase = NewOrder(productId, script_.TakeForgery(), error);
    const StoreListener listener = Listener();
    if (!purchase) {
        if (listener.onPurchaseFailed) listener.onPurchaseFailed(productId, error);
        return;
    }
    if (listener.onPurchased) listener.onPurchased(*purchase);
}

void LocalStore::FinishOrder(const std::string& orderId) {
    Post([this, orderId] { orders_.Finish(orderId); });
}

void LocalStore::ReportRestored(const std::string& productId) {
    Post([this, productId] {
        std::vector<StorePurchase> orders = orders_.OfProduct(productId);
        std::string error;
        // A product with no orders gets a new one, never forged; if that fails, nothing is handed
        // over.
        if (orders.empty())
            if (std::optional<StorePurchase> bought = NewOrder(productId, false, error)) orders.push_back(*bought);
        for (StorePurchase& purchase : orders) {
            // Marks the local copy; the stored order is not changed here.
            purchase.restored = true;
            HandOver(purchase);
        }
    });
}

void LocalStore::Replay(const std::string& orderId) {
    Post([this, orderId] {
        // Hands the order over again as stored; an unknown id does nothing.
        if (const std::optional<StorePurchase> purchase = orders_.Find(orderId)) HandOver(*purchase);
    });
}

} // namespace platform
