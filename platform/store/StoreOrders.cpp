#include "platform/store/StoreOrders.h"

#include "engine/core/Debug.h"
#include "engine/core/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace platform {

namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS orders (number INTEGER PRIMARY KEY AUTOINCREMENT, order_id TEXT NOT NULL DEFAULT '',
                                   product_id TEXT NOT NULL, receipt TEXT NOT NULL DEFAULT '',
                                   purchase_time INTEGER NOT NULL);
)";

// A prepared statement, finalised when it goes.
struct Statement {
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store orders: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text) : std::string();
    }

    sqlite3_stmt* statement = nullptr;
};

std::string OrderIdOf(std::int64_t number) {
    std::string digits = std::to_string(number);
    return "BY." + std::string(digits.size() < 10 ? 10 - digits.size() : 0, '0') + digits;
}

} // namespace

StoreOrders::StoreOrders(const std::string& folder)
    : file_(std::make_unique<engine::SqliteFile>((std::filesystem::path(folder) / fileName).string(),
                                                 [](sqlite3* db) { SetUp(db); }, nullptr)) {
    db_ = file_->db();
    if (db_) return;
    engine::Debug::LogError("store orders: kept in memory only");
    sqlite3_open(":memory:", &memory_);
    SetUp(memory_);
    db_ = memory_;
}

StoreOrders::~StoreOrders() {
    file_.reset();
    sqlite3_close(memory_);
}

void StoreOrders::SetUp(sqlite3* db) {
    sqlite3_busy_timeout(db, 1000);
    engine::SqliteFile::CheckIntegrity(db);
    engine::SqliteFile::Check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr));
}

StorePurchase StoreOrders::Add(const std::string& productId, long long purchaseTime,
                               const std::function<std::string(const std::string&)>& sign) {
    Statement insert(db_, "INSERT INTO orders (product_id, purchase_time) VALUES (?1, ?2)");
    insert.Bind(1, productId);
    sqlite3_bind_int64(insert.statement, 2, purchaseTime);
    if (sqlite3_step(insert.statement) != SQLITE_DONE)
        engine::Debug::LogError(std::string("store orders: ") + sqlite3_errmsg(db_));
    StorePurchase purchase;
    purchase.productId = productId;
    purchase.orderId = OrderIdOf(sqlite3_last_insert_rowid(db_));
    purchase.receipt = sign(purchase.orderId);
    Statement update(db_, "UPDATE orders SET order_id = ?1, receipt = ?2 WHERE number = last_insert_rowid()");
    update.Bind(1, purchase.orderId);
    update.Bind(2, purchase.receipt);
    sqlite3_step(update.statement);
    return purchase;
}

std::optional<StorePurchase> StoreOrders::Find(const std::string& orderId) {
    Statement query(db_, "SELECT product_id, receipt FROM orders WHERE order_id = ?1");
    query.Bind(1, orderId);
    if (sqlite3_step(query.statement) != SQLITE_ROW) return std::nullopt;
    return StorePurchase{query.Text(0), orderId, query.Text(1), true};
}

int StoreOrders::Count() {
    Statement query(db_, "SELECT COUNT(*) FROM orders");
    return sqlite3_step(query.statement) == SQLITE_ROW ? sqlite3_column_int(query.statement, 0) : 0;
}

} // namespace platform
