/*
 * Keeps purchase requests and issued orders in two SQLite tables. A request row is written first
 * and leaves either when the servers refuse it or in the same transaction that inserts its order,
 * so a row still present marks a purchase whose outcome is unknown. Writes go through Run, which
 * logs a failed step and returns false, and order reads go through Query. Both work on db_, which
 * points at the file's connection or at an in-memory one. SQL that cannot be prepared throws
 * instead.
 */
#include "platform/store/StoreOrders.h"

#include "engine/core/Debug.h"
#include "engine/core/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace platform {

namespace {

// IF NOT EXISTS lets this run at every opening without touching stored rows. The growing number
// column gives the oldest-first order the queries sort by.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS issued_orders (number INTEGER PRIMARY KEY AUTOINCREMENT, order_id TEXT NOT NULL UNIQUE,
                                          product_id TEXT NOT NULL, receipt TEXT NOT NULL,
                                          finished INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS purchase_requests (number INTEGER PRIMARY KEY AUTOINCREMENT,
                                              request_id TEXT NOT NULL UNIQUE, product_id TEXT NOT NULL);
)";

// A prepared statement, finalised when it goes.
struct Statement {
    Statement(sqlite3* db, const char* sql) {
        // A throw here skips the destructor, but nothing leaks: SQLite sets the handle to null
        // when preparing fails.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store orders: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the columns in Text count from 0. SQLITE_TRANSIENT makes
    // SQLite copy the text, so the value may go before the statement is stepped.
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A NULL column gives a null pointer, which std::string must not be built from.
        return text ? std::string(text) : std::string();
    }

    sqlite3_stmt* statement = nullptr;
};

} // namespace

StoreOrders::StoreOrders(const std::string& folder)
    : file_(std::make_unique<engine::SqliteFile>((std::filesystem::path(folder) / fileName).string(),
                                                 [](sqlite3* db) { SetUp(db); }, nullptr)) {
    // db_ is borrowed from file_ and never closed through this pointer; a null one means the file
    // could not be used.
    db_ = file_->db();
    if (db_) return;
    engine::Debug::LogError("store orders: kept in memory only");
    sqlite3_open(":memory:", &memory_);
    SetUp(memory_);
    db_ = memory_;
}

StoreOrders::~StoreOrders() {
    file_.reset();
    // memory_ is null when the file was usable, and closing null does nothing.
    sqlite3_close(memory_);
}

void StoreOrders::SetUp(sqlite3* db) {
    // Waits up to 1000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db, 1000);
    engine::SqliteFile::CheckIntegrity(db);
    engine::SqliteFile::Check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr));
}

bool StoreOrders::Run(const char* sql, const std::vector<std::string>& values) {
    Statement statement(db_, sql);
    for (std::size_t i = 0; i < values.size(); ++i) statement.Bind(static_cast<int>(i) + 1, values[i]);
    // These statements return no rows, so success is SQLITE_DONE. Changing no row counts as
    // success too, as when the id is unknown.
    if (sqlite3_step(statement.statement) == SQLITE_DONE) return true;
    engine::Debug::LogError(std::string("store orders: ") + sqlite3_errmsg(db_));
    return false;
}

bool StoreOrders::AddRequest(const Request& request) {
    // A request id already present keeps its first row and still returns true.
    return Run("INSERT OR IGNORE INTO purchase_requests (request_id, product_id) VALUES (?1, ?2)",
               {request.requestId, request.productId});
}

std::vector<StoreOrders::Request> StoreOrders::Requests() {
    Statement query(db_, "SELECT request_id, product_id FROM purchase_requests ORDER BY number");
    std::vector<Request> found;
    while (sqlite3_step(query.statement) == SQLITE_ROW) found.push_back(Request{query.Text(0), query.Text(1)});
    return found;
}

void StoreOrders::DropRequest(const std::string& requestId) {
    Run("DELETE FROM purchase_requests WHERE request_id = ?1", {requestId});
}

void StoreOrders::Add(const StorePurchase& purchase, const std::string& requestId) {
    // IMMEDIATE takes the write lock at the start, so a busy database shows up here and not
    // halfway through.
    const bool begun = Run("BEGIN IMMEDIATE", {});
    // An order id already recorded keeps its row, finished flag included, and its request is still
    // deleted. If the insert fails, && skips the delete and the rollback keeps the request, so the
    // order can be looked up again.
    const bool written = Run("INSERT OR IGNORE INTO issued_orders (order_id, product_id, receipt) VALUES (?1, ?2, ?3)",
                             {purchase.orderId, purchase.productId, purchase.receipt}) &&
                         Run("DELETE FROM purchase_requests WHERE request_id = ?1", {requestId});
    if (begun) Run(written ? "COMMIT" : "ROLLBACK", {});
}

std::vector<StorePurchase> StoreOrders::Query(const char* sql, const std::optional<std::string>& value) {
    Statement query(db_, sql);
    if (value) query.Bind(1, *value);
    std::vector<StorePurchase> found;
    // The columns come as order id, product id, receipt, but StorePurchase starts with the product
    // id, hence 1 before 0. Whatever is read back from the table is marked restored.
    while (sqlite3_step(query.statement) == SQLITE_ROW)
        found.push_back(StorePurchase{query.Text(1), query.Text(0), query.Text(2), true});
    return found;
}

std::optional<StorePurchase> StoreOrders::Find(const std::string& orderId) {
    auto found = Query("SELECT order_id, product_id, receipt FROM issued_orders WHERE order_id = ?1", orderId);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<StorePurchase> StoreOrders::OfProduct(const std::string& productId) {
    return Query("SELECT order_id, product_id, receipt FROM issued_orders WHERE product_id = ?1 ORDER BY number",
                 productId);
}

std::vector<StorePurchase> StoreOrders::Unfinished() {
    return Query("SELECT order_id, product_id, receipt FROM issued_orders WHERE finished = 0 ORDER BY number",
                 std::nullopt);
}

void StoreOrders::Finish(const std::string& orderId) {
    Run("UPDATE issued_orders SET finished = 1 WHERE order_id = ?1", {orderId});
}

// Counts finished orders as well; gives 0 when the query yields no row.
int StoreOrders::Count() {
    Statement query(db_, "SELECT COUNT(*) FROM issued_orders");
    return sqlite3_step(query.statement) == SQLITE_ROW ? sqlite3_column_int(query.statement, 0) : 0;
}

} // namespace platform
