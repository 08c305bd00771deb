#pragma once

#include "platform/store/Store.h"

#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {
class SqliteFile;
}

namespace platform {

// The local store's orders in SQLite ("store.sqlite" in its folder): every completed purchase
// with its order id and receipt, committed at once. Without a usable file the orders live in
// memory for the run.
class StoreOrders {
public:
    static constexpr const char* fileName = "store.sqlite";

    explicit StoreOrders(const std::string& folder);
    ~StoreOrders();
    StoreOrders(const StoreOrders&) = delete;
    StoreOrders& operator=(const StoreOrders&) = delete;

    // Records a new order of the product; `sign` makes its receipt from the new order id.
    StorePurchase Add(const std::string& productId, long long purchaseTime,
                      const std::function<std::string(const std::string& orderId)>& sign);
    std::optional<StorePurchase> Find(const std::string& orderId);
    int Count();

private:
    static void SetUp(sqlite3* db);

    std::unique_ptr<engine::SqliteFile> file_;
    sqlite3* memory_ = nullptr;
    sqlite3* db_ = nullptr;
};

} // namespace platform
