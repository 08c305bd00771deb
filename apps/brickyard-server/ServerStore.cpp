/*
 * Keeps accounts, user data, likes, message states and store orders in one SQLite database, over a
 * single connection. The methods that read or change records lock mutex_ first and get their
 * statements from statements_, so one call at a time uses the connection. LookUpIdentity and
 * InTransaction do not lock; they run under the lock of the method that calls them. Changes that
 * must stand or fall together go through InTransaction.
 */
#include "apps/brickyard-server/ServerStore.h"

#include "apps/brickyard-server/SqlStatementCache.h"
#include "apps/brickyard-server/WalCheckpointer.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace server {
namespace {

// Runs at each start, so the tables are created only if absent. For the same reason a column added
// here does not reach a table that already exists. AUTOINCREMENT keeps the id of a deleted account
// from being given out again. No foreign keys link the tables, so a row can name a user without an
// account.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS accounts (user_id INTEGER PRIMARY KEY AUTOINCREMENT, token_hash TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS identities (login_kind INTEGER NOT NULL, social_id TEXT NOT NULL,
                                       user_id INTEGER NOT NULL, PRIMARY KEY (login_kind, social_id));
CREATE TABLE IF NOT EXISTS user_data (user_id INTEGER PRIMARY KEY, data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS profiles (user_id INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS board_likes (period INTEGER NOT NULL, period_key INTEGER NOT NULL, user_id INTEGER NOT NULL,
                                        likes INTEGER NOT NULL, updated INTEGER NOT NULL,
                                        PRIMARY KEY (period, period_key, user_id));
CREATE TABLE IF NOT EXISTS identity_secrets (login_kind INTEGER NOT NULL, social_id TEXT NOT NULL,
                                            secret_hash TEXT NOT NULL, PRIMARY KEY (login_kind, social_id));
CREATE TABLE IF NOT EXISTS message_states (user_id INTEGER NOT NULL, message_id INTEGER NOT NULL,
                                           state INTEGER NOT NULL, PRIMARY KEY (user_id, message_id));
CREATE TABLE IF NOT EXISTS store_orders (request_id TEXT PRIMARY KEY, product_id TEXT NOT NULL,
                                         order_id TEXT NOT NULL UNIQUE, receipt TEXT NOT NULL);
)";

} // namespace

ServerStore::ServerStore(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the connection and has to be copied before the close.
        const std::string error = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("server store: cannot open " + path + ": " + error);
    }
    // Waits up to five seconds for a lock held by another connection instead of failing at once.
    // It is set before the schema runs, which may already need such a lock.
    sqlite3_busy_timeout(db_, 5000);
    Execute(kSchema);
    // Comes after the schema, so the tables exist before a statement on them is prepared.
    statements_ = std::make_unique<SqlStatementCache>(db_);
    checkpointer_ = std::make_unique<WalCheckpointer>(path);
    checkpointer_->Watch(db_);
}

ServerStore::~ServerStore() {
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    statements_.reset();
    sqlite3_close(db_);
    checkpointer_.reset(); // the last connection to close checkpoints what is left
}

// sqlite3_exec runs all the statements of the text in turn and stops at the first error, which is
// how kSchema is applied in one call.
void ServerStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the error text, so it is copied before sqlite3_free releases it.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("server store: " + message);
    }
}

// The primary key over both columns allows one row at most, so a single Step is enough.
std::optional<std::int64_t> ServerStore::LookUpIdentity(int loginKind, std::string_view socialId) {
    auto query = statements_->Take("SELECT user_id FROM identities WHERE login_kind = ?1 AND social_id = ?2");
    query->Bind(1, loginKind).Bind(2, socialId);
    if (!query->Step()) return std::nullopt;
    return query->Int(0);
}

// IMMEDIATE takes the write lock at the start, so a conflict with another writer shows before work
// has run. BEGIN stands outside the try because a failed one leaves nothing to roll back. An
// exception from work or COMMIT undoes the changes and goes on to the caller. SQLite does not nest
// BEGIN, so work must not call InTransaction itself.
void ServerStore::InTransaction(const std::function<void()>& work) {
    statements_->Take("BEGIN IMMEDIATE")->Run();
    try {
        work();
        statements_->Take("COMMIT")->Run();
    } catch (...) {
        statements_->Take("ROLLBACK")->Run();
        throw;
    }
}

std::optional<std::int64_t> ServerStore::FindAccount(int loginKind, std::string_view socialId) {
    std::lock_guard lock(mutex_);
    return LookUpIdentity(loginKind, socialId);
}

// Lookup and insert share one lock, so two simultaneous calls for a new identity give one account:
// the second finds what the first made. The existed pointer may be null.
std::int64_t ServerStore::FindOrCreateAccount(int loginKind, std::string_view socialId, bool* existed) {
    std::lock_guard lock(mutex_);
    const std::optional<std::int64_t> found = LookUpIdentity(loginKind, socialId);
    if (existed) *existed = found.has_value();
    if (found) return *found;
    std::int64_t userId = 0;
    // Both rows are committed together; otherwise a failed second insert would leave an account
    // that no identity leads to.
    InTransaction([&] {
        statements_->Take("INSERT INTO accounts DEFAULT VALUES")->Run();
        // Has to be read before the next INSERT, which changes the connection's last row id.
        userId = sqlite3_last_insert_rowid(db_);
        statements_->Take("INSERT INTO identities (login_kind, social_id, user_id) VALUES (?1, ?2, ?3)")
            ->Bind(1, loginKind)
            .Bind(2, socialId)
            .Bind(3, userId)
            .Run();
    });
    return userId;
}

// The secret and the account are looked up independently, so either may be present without the
// other. One lock covers both reads, which keeps a change through this store from falling between
// them.
IdentityRecord ServerStore::Identity(int loginKind, std::string_view socialId) {
    std::lock_guard lock(mutex_);
    IdentityRecord record;
    auto query = statements_->Take("SELECT secret_hash FROM identity_secrets WHERE login_kind = ?1 AND social_id = ?2");
    if (query->Bind(1, loginKind).Bind(2, socialId).Step()) record.secretHash = query->Text(0);
    record.userId = LookUpIdentity(loginKind, socialId);
    return record;
}

// The first hash bound to an identity stays. A second call changes no row, so sqlite3_changes
// gives 0 and the result is false, even for the same hash.
bool ServerStore::BindSecretHash(int loginKind, std::string_view socialId, std::string_view hash) {
    std::lock_guard lock(mutex_);
    statements_
        ->Take("INSERT INTO identity_secrets (login_kind, social_id, secret_hash) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (login_kind, social_id) DO NOTHING")
        ->Bind(1, loginKind)
        .Bind(2, socialId)
        .Bind(3, hash)
        .Run();
    return sqlite3_changes(db_) > 0;
}

bool ServerStore::AccountExists(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    auto query = statements_->Take("SELECT 1 FROM accounts WHERE user_id = ?1");
    return query->Bind(1, userId).Step();
}

void ServerStore::SetTokenHash(std::int64_t userId, std::string_view hash) {
    std::lock_guard lock(mutex_);
    // An unknown user matches no row, and the call then changes nothing.
    statements_->Take("UPDATE accounts SET token_hash = ?2 WHERE user_id = ?1")->Bind(1, userId).Bind(2, hash).Run();
}

// None means there is no such account; empty text means an account whose token was not set yet,
// the default of the column.
std::optional<std::string> ServerStore::TokenHash(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    auto query = statements_->Take("SELECT token_hash FROM accounts WHERE user_id = ?1");
    if (!query->Bind(1, userId).Step()) return std::nullopt;
    return query->Text(0);
}

void ServerStore::PutUserData(std::int64_t userId, std::string_view data) {
    std::lock_guard lock(mutex_);
    // Replaces the user's whole row, so data has to be complete; nothing is merged with the
    // earlier text.
    statements_->Take("INSERT OR REPLACE INTO user_data (user_id, data) VALUES (?1, ?2)")
        ->Bind(1, userId)
        .Bind(2, data)
        .Run();
}

std::optional<std::string> ServerStore::UserData(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    auto query = statements_->Take("SELECT data FROM user_data WHERE user_id = ?1");
    if (!query->Bind(1, userId).Step()) return std::nullopt;
    return query->Text(0);
}

void ServerStore::DeleteUserData(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    statements_->Take("DELETE FROM user_data WHERE user_id = ?1")->Bind(1, userId).Run();
}

void ServerStore::PutProfile(std::int64_t userId, std::string_view record) {
    std::lock_guard lock(mutex_);
    statements_->Take("INSERT OR REPLACE INTO profiles (user_id, record) VALUES (?1, ?2)")
        ->Bind(1, userId)
        .Bind(2, record)
        .Run();
}

std::optional<std::string> ServerStore::Profile(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    auto query = statements_->Take("SELECT record FROM profiles WHERE user_id = ?1");
    if (!query->Bind(1, userId).Step()) return std::nullopt;
    return query->Text(0);
}

// Copies the whole table into memory under the lock, so other store calls wait meanwhile.
std::map<std::int64_t, std::string> ServerStore::Profiles() {
    std::lock_guard lock(mutex_);
    std::map<std::int64_t, std::string> profiles;
    auto query = statements_->Take("SELECT user_id, record FROM profiles");
    while (query->Step()) profiles.emplace(query->Int(0), query->Text(1));
    return profiles;
}

// The batch is one transaction: if one gain fails, none is counted.
void ServerStore::AddLikes(const std::vector<LikeGain>& gains) {
    std::lock_guard lock(mutex_);
    InTransaction([&] {
        // Adds to an existing row and keeps the later time: 5 likes updated at 1000 plus a gain of
        // 3 at 900 give 8 likes, still at 1000.
        auto upsert =
            statements_->Take("INSERT INTO board_likes (period, period_key, user_id, likes, updated) "
                              "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (period, period_key, user_id) "
                              "DO UPDATE SET likes = likes + excluded.likes, updated = MAX(updated, excluded.updated)");
        for (const LikeGain& gain : gains) {
            upsert->Bind(1, gain.period)
                .Bind(2, gain.periodKey)
                .Bind(3, gain.userId)
                .Bind(4, gain.likes)
                .Bind(5, gain.atMillis);
            upsert->Run();
            // SQLite takes new bindings only on a statement that was reset after its last run, so
            // the next gain depends on this.
            upsert->Reset();
        }
    });
}

std::vector<BoardEntry> ServerStore::Board(int period, std::int64_t periodKey) {
    std::lock_guard lock(mutex_);
    std::vector<BoardEntry> entries;
    auto query =
        statements_->Take("SELECT user_id, likes, updated FROM board_likes WHERE period = ?1 AND period_key = ?2");
    query->Bind(1, period).Bind(2, periodKey);
    while (query->Step()) entries.push_back(BoardEntry{query->Int(0), query->Int(1), query->Int(2)});
    return entries;
}

std::int64_t ServerStore::UserLikes(std::int64_t userId, int period, std::int64_t periodKey) {
    std::lock_guard lock(mutex_);
    auto query =
        statements_->Take("SELECT likes FROM board_likes WHERE period = ?1 AND period_key = ?2 AND user_id = ?3");
    query->Bind(1, period).Bind(2, periodKey).Bind(3, userId);
    // A user without a row in this period reads as 0 likes.
    return query->Step() ? query->Int(0) : 0;
}

std::map<std::int64_t, int> ServerStore::MessageStates(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    std::map<std::int64_t, int> states;
    auto query = statements_->Take("SELECT message_id, state FROM message_states WHERE user_id = ?1");
    query->Bind(1, userId);
    while (query->Step()) states.emplace(query->Int(0), static_cast<int>(query->Int(1)));
    return states;
}

// A state only moves up. With 2 stored, a call with 1 or 2 fails the WHERE, changes nothing and
// returns false, while 3 is stored and returns true. The first state of a message is inserted
// whatever its value.
bool ServerStore::RaiseMessageState(std::int64_t userId, std::int64_t messageId, int state) {
    std::lock_guard lock(mutex_);
    statements_
        ->Take("INSERT INTO message_states (user_id, message_id, state) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (user_id, message_id) DO UPDATE SET state = excluded.state "
               "WHERE excluded.state > message_states.state")
        ->Bind(1, userId)
        .Bind(2, messageId)
        .Bind(3, state)
        .Run();
    return sqlite3_changes(db_) > 0;
}

// Makes a payment repeatable by request id: a known id returns the recorded order and pay is not
// called. With an empty pay the method is a plain lookup.
std::optional<PaidOrder> ServerStore::OrderOfRequest(std::string_view requestId,
                                                     const std::function<PaidOrder()>& pay) {
    std::lock_guard lock(mutex_);
    auto query = statements_->Take("SELECT product_id, order_id, receipt FROM store_orders WHERE request_id = ?1");
    if (query->Bind(1, requestId).Step()) return PaidOrder{query->Text(0), query->Text(1), query->Text(2)};
    if (!pay) return std::nullopt;
    // Runs with mutex_ held, so two calls with the same id cannot both pay, but other store calls
    // wait until it returns. If it throws, no order is recorded and the id can be tried again.
    PaidOrder order = pay();
    statements_->Take("INSERT INTO store_orders (request_id, product_id, order_id, receipt) VALUES (?1, ?2, ?3, ?4)")
        ->Bind(1, requestId)
        .Bind(2, order.productId)
        .Bind(3, order.orderId)
        .Bind(4, order.receipt)
        .Run();
    return order;
}

} // namespace server
