#include "platform/account/AccountStore.h"

#include "engine/core/Debug.h"
#include "engine/core/PrivateFile.h"
#include "engine/core/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace platform {

// A prepared statement, bound by position (1-based), finalised when it goes.
class AccountStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }

    // True while a row is there.
    bool Step() {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        failed_ = code != SQLITE_DONE;
        if (failed_) engine::Debug::LogError(std::string("account store: ") + sqlite3_errmsg(db_));
        return false;
    }
    // True when the statement ran to its end.
    bool Run() {
        Step();
        return !failed_;
    }

    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
};

namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (user_id INTEGER PRIMARY KEY AUTOINCREMENT, scene_id TEXT NOT NULL DEFAULT '',
                                     token TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS identities (login_kind INTEGER NOT NULL, external_id TEXT NOT NULL,
                                       user_id INTEGER NOT NULL, PRIMARY KEY (login_kind, external_id));
CREATE TABLE IF NOT EXISTS login (slot INTEGER PRIMARY KEY CHECK (slot = 0), user_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS account_values (user_id INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
                                           position INTEGER NOT NULL, PRIMARY KEY (user_id, key));
CREATE TABLE IF NOT EXISTS user_defined (user_id INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
                                         PRIMARY KEY (user_id, key));
)";

} // namespace

AccountStore::AccountStore(const std::string& folder)
    : file_(std::make_unique<engine::SqliteFile>((std::filesystem::path(folder) / fileName).string(),
                                                 [](sqlite3* db) { SetUp(db); }, nullptr)) {
    db_ = file_->db();
    if (db_ && !file_->setAsideTo().empty()) RestoreNewestBackup();
    if (db_) return;
    engine::Debug::LogError("account store: accounts are kept in memory only");
    sqlite3_open(":memory:", &memory_);
    SetUp(memory_);
    db_ = memory_;
}

AccountStore::~AccountStore() {
    file_.reset();
    sqlite3_close(memory_);
}

bool AccountStore::persistent() const { return file_->db() != nullptr; }

const std::string& AccountStore::setAsideTo() const { return file_->setAsideTo(); }

void AccountStore::SetUp(sqlite3* db) {
    sqlite3_busy_timeout(db, 1000);
    engine::SqliteFile::Check(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
    engine::SqliteFile::Check(db, sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr));
    engine::SqliteFile::CheckIntegrity(db);
    engine::SqliteFile::Check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr));
}

AccountStore::Statement AccountStore::Prepare(const char* sql) { return Statement(db_, sql); }

bool AccountStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    engine::Debug::LogError(std::string("account store: ") + sql + ": " + sqlite3_errmsg(db_));
    return false;
}

bool AccountStore::InTransaction(const std::function<bool()>& work) {
    if (!Exec("SAVEPOINT account_write")) return false;
    if (work() && Exec("RELEASE account_write")) return true;
    Exec("ROLLBACK TO account_write");
    Exec("RELEASE account_write");
    return false;
}

std::string AccountStore::BackupPath(int copy) const { return file_->path() + ".backup-" + std::to_string(copy); }

namespace {

// Copies every page of `from` into `to` with the online backup; the SQLite result code.
int CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return sqlite3_errcode(to);
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    return stepped == SQLITE_DONE ? finished : stepped;
}

// A connection to another file of the store, closed when it goes.
struct Connection {
    Connection(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* db = nullptr;
};

} // namespace

bool AccountStore::BackUp() {
    if (!persistent()) return false;
    namespace fs = std::filesystem;
    const std::string fresh = file_->path() + ".backup-new";
    std::error_code error;
    fs::remove(fresh, error);
    {
        engine::PrivateFile::Create(fresh);
        Connection copy(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        int code = copy.db ? CopyDatabase(db_, copy.db) : SQLITE_CANTOPEN;
        // A copy needs no journal beside it, so that it opens read-only on its own.
        if (code == SQLITE_OK) code = sqlite3_exec(copy.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            engine::Debug::LogError(std::string("account store: backup failed: ") + sqlite3_errstr(code));
            fs::remove(fresh, error);
            return false;
        }
    }
    for (int copy = backupCopies; copy > 1; --copy) {
        if (fs::exists(BackupPath(copy - 1), error)) fs::rename(BackupPath(copy - 1), BackupPath(copy), error);
    }
    fs::rename(fresh, BackupPath(1), error);
    if (error) engine::Debug::LogError("account store: backup not kept: " + error.message());
    return !error;
}

void AccountStore::RestoreNewestBackup() {
    for (int copy = 1; copy <= backupCopies; ++copy) {
        const std::string path = BackupPath(copy);
        if (!std::filesystem::exists(path)) continue;
        Connection backup(path, SQLITE_OPEN_READONLY);
        try {
            if (!backup.db) continue;
            engine::SqliteFile::CheckIntegrity(backup.db);
        } catch (const engine::SqliteError& failure) {
            engine::Debug::LogError("account store: backup " + path + " is damaged too: " + failure.what());
            continue;
        }
        if (CopyDatabase(backup.db, db_) != SQLITE_OK) continue;
        Exec("PRAGMA journal_mode=WAL"); // the copy was kept without its log
        restoredFrom_ = path;
        engine::Debug::LogError("account store: restored from " + path);
        return;
    }
}

std::optional<std::int64_t> AccountStore::FindAccount(int loginKind, const std::string& externalId) {
    auto query = Prepare("SELECT user_id FROM identities WHERE login_kind = ?1 AND external_id = ?2");
    query.Bind(1, loginKind).Bind(2, externalId);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

std::int64_t AccountStore::CreateAccount(int loginKind, const std::string& externalId) {
    std::int64_t userId = 0;
    InTransaction([&] {
        if (!Prepare("INSERT INTO accounts DEFAULT VALUES").Run()) return false;
        userId = sqlite3_last_insert_rowid(db_);
        return LinkIdentity(loginKind, externalId, userId);
    });
    return userId;
}

std::optional<AccountRecord> AccountStore::Account(std::int64_t userId) {
    auto query = Prepare("SELECT scene_id, token FROM accounts WHERE user_id = ?1");
    query.Bind(1, userId);
    if (!query.Step()) return std::nullopt;
    return AccountRecord{userId, query.Text(0), query.Text(1)};
}

void AccountStore::SetSession(std::int64_t userId, const std::string& sceneId, const std::string& token) {
    Prepare("UPDATE accounts SET scene_id = ?2, token = ?3 WHERE user_id = ?1")
        .Bind(1, userId)
        .Bind(2, sceneId)
        .Bind(3, token)
        .Run();
}

bool AccountStore::LinkIdentity(int loginKind, const std::string& externalId, std::int64_t userId) {
    return Prepare("INSERT OR REPLACE INTO identities (login_kind, external_id, user_id) VALUES (?1, ?2, ?3)")
        .Bind(1, loginKind)
        .Bind(2, externalId)
        .Bind(3, userId)
        .Run();
}

// The move of the offline account's rows is one transaction, so a kill midway leaves them all
// under the old id or all under the new one.
void AccountStore::AdoptAccount(int loginKind, const std::string& externalId, std::int64_t userId) {
    const std::optional<std::int64_t> local = FindAccount(loginKind, externalId);
    if (local == userId) return;
    InTransaction([&] {
        if (Account(userId)) return LinkIdentity(loginKind, externalId, userId);
        if (!local) {
            return Prepare("INSERT INTO accounts (user_id) VALUES (?1)").Bind(1, userId).Run() &&
                   LinkIdentity(loginKind, externalId, userId);
        }
        for (const char* sql : {"UPDATE accounts SET user_id = ?2 WHERE user_id = ?1",
                                "UPDATE identities SET user_id = ?2 WHERE user_id = ?1",
                                "UPDATE account_values SET user_id = ?2 WHERE user_id = ?1",
                                "UPDATE user_defined SET user_id = ?2 WHERE user_id = ?1",
                                "UPDATE login SET user_id = ?2 WHERE user_id = ?1"}) {
            if (!Prepare(sql).Bind(1, *local).Bind(2, userId).Run()) return false;
        }
        return true;
    });
}

bool AccountStore::UnlinkIdentity(int loginKind, const std::string& externalId) {
    Prepare("DELETE FROM identities WHERE login_kind = ?1 AND external_id = ?2")
        .Bind(1, loginKind)
        .Bind(2, externalId)
        .Run();
    return sqlite3_changes(db_) > 0;
}

void AccountStore::DeleteAccount(std::int64_t userId) {
    InTransaction([&] {
        for (const char* sql :
             {"DELETE FROM identities WHERE user_id = ?1", "DELETE FROM account_values WHERE user_id = ?1",
              "DELETE FROM user_defined WHERE user_id = ?1", "DELETE FROM login WHERE user_id = ?1",
              "DELETE FROM accounts WHERE user_id = ?1"}) {
            if (!Prepare(sql).Bind(1, userId).Run()) return false;
        }
        return true;
    });
}

std::optional<std::int64_t> AccountStore::LoggedIn() {
    auto query = Prepare("SELECT user_id FROM login WHERE slot = 0");
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

void AccountStore::SetLoggedIn(std::optional<std::int64_t> userId) {
    if (!userId) {
        Prepare("DELETE FROM login").Run();
        return;
    }
    Prepare("INSERT OR REPLACE INTO login (slot, user_id) VALUES (0, ?1)").Bind(1, *userId).Run();
}

// A key keeps the position of its first write, so the data reads back in writing order.
bool AccountStore::PutValue(std::int64_t userId, const std::string& key, const std::string& value) {
    return Prepare(
               "INSERT INTO account_values (user_id, key, value, position) "
               "VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(position), 0) + 1 FROM account_values WHERE user_id = ?1)) "
               "ON CONFLICT (user_id, key) DO UPDATE SET value = excluded.value")
        .Bind(1, userId)
        .Bind(2, key)
        .Bind(3, value)
        .Run();
}

bool AccountStore::PutValues(std::int64_t userId, const std::vector<std::pair<std::string, std::string>>& pairs) {
    return InTransaction([&] {
        for (const auto& [key, value] : pairs)
            if (!PutValue(userId, key, value)) return false;
        return true;
    });
}

std::vector<std::pair<std::string, std::string>> AccountStore::Values(std::int64_t userId) {
    auto query = Prepare("SELECT key, value FROM account_values WHERE user_id = ?1 ORDER BY position");
    query.Bind(1, userId);
    std::vector<std::pair<std::string, std::string>> values;
    while (query.Step()) values.emplace_back(query.Text(0), query.Text(1));
    return values;
}

void AccountStore::ClearValues(std::int64_t userId) {
    Prepare("DELETE FROM account_values WHERE user_id = ?1").Bind(1, userId).Run();
}

void AccountStore::PutUserDefined(std::int64_t userId, const std::string& key, const std::string& value) {
    Prepare("INSERT OR REPLACE INTO user_defined (user_id, key, value) VALUES (?1, ?2, ?3)")
        .Bind(1, userId)
        .Bind(2, key)
        .Bind(3, value)
        .Run();
}

std::optional<std::string> AccountStore::UserDefined(std::int64_t userId, const std::string& key) {
    auto query = Prepare("SELECT value FROM user_defined WHERE user_id = ?1 AND key = ?2");
    query.Bind(1, userId).Bind(2, key);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

} // namespace platform
