#pragma once

#include "platform/store/Store.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {
class SqliteFile;
}

namespace platform {

// The local store's orders in SQLite ("store.sqlite" in its folder): every purchase request sent
// to the store's servers until its order is known, every completed purchase with its order id and
// receipt, and whether the game finished it, each change committed at once. Without a usable file
// the orders live in memory for the run.
class StoreOrders {
public:
    static constexpr const char* fileName = "store.sqlite";

    explicit StoreOrders(const std::string& folder);
    ~StoreOrders();
    StoreOrders(const StoreOrders&) = delete;
    StoreOrders& operator=(const StoreOrders&) = delete;

    // A purchase request, recorded before it is sent: its id and product.
    struct Request {
        std::string requestId;
        std::string productId;
    };
    // Records a purchase request about to be sent; false when it could not be recorded.
    bool AddRequest(const Request& request);
    // The requests whose orders are not known yet, oldest first.
    std::vector<Request> Requests();
    // Forgets a request the servers refused (nothing was paid).
    void DropRequest(const std::string& requestId);
    // Records an issued order of the product, not finished, and forgets the request it answers,
    // in one transaction.
    void Add(const StorePurchase& purchase, const std::string& requestId);
    std::optional<StorePurchase> Find(const std::string& orderId);
    // The orders of a product, oldest first.
    std::vector<StorePurchase> OfProduct(const std::string& productId);
    // The orders not finished yet, oldest first.
    std::vector<StorePurchase> Unfinished();
    void Finish(const std::string& orderId);
    int Count();

private:
    static void SetUp(sqlite3* db);
    // The orders a query of (order id, product id, receipt) finds; `value` binds its ?1.
    std::vector<StorePurchase> Query(const char* sql, const std::optional<std::string>& value);
    // Runs one statement with text parameters; false (logged) when it fails.
    bool Run(const char* sql, const std::vector<std::string>& values);

    std::unique_ptr<engine::SqliteFile> file_;
    sqlite3* memory_ = nullptr;
    sqlite3* db_ = nullptr;
};

} // namespace platform
