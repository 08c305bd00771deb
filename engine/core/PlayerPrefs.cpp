#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Index of each alternative is the kind stored in the database.
using Value = std::variant<int, float, std::string>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ValueMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

class SqliteFailure : public std::runtime_error {
public:
    SqliteFailure(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    // Busy, out of memory or disk full say nothing about the file itself.
    bool fileDamaged() const {
        int primary = code_ & 0xff;
        return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM &&
               primary != SQLITE_FULL;
    }

private:
    int code_;
};

// The open preferences file of one data folder and its in-memory copy.
// Without a usable file the values live in memory only.
class PrefsStore {
public:
    explicit PrefsStore(std::string folder)
        : folder_(std::move(folder)), file_(fs::path(folder_) / PlayerPrefs::fileName) {
        if (TryConnect() || (MoveDamagedFileAside() && TryConnect()))
            return;
        Debug::LogError("PlayerPrefs: preferences are kept in memory only");
    }

    const std::string& folder() const { return folder_; }

    const Value* Find(std::string_view key) const {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void Put(std::string_view key, Value value) {
        auto found = values_.find(key);
        if (found == values_.end())
            found = values_.emplace(std::string(key), std::move(value)).first;
        else if (found->second == value && !failedWrites_.contains(key))
            return;  // same type and value: already committed
        else
            found->second = std::move(value);
        if (!db_)
            return;
        sqlite3_stmt* statement = upsert_.get();
        BindText(statement, 1, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(found->second.index()));
        std::visit([&](const auto& v) { BindValue(statement, 3, v); }, found->second);
        if (Run(statement, "write", key))
            failedWrites_.erase(found->first);
        else
            failedWrites_.insert(found->first);
    }

    void Erase(std::string_view key) {
        if (auto found = values_.find(key); found != values_.end())
            values_.erase(found);
        if (!db_)
            return;
        BindText(remove_.get(), 1, key);
        Run(remove_.get(), "delete", key);
    }

    void Clear() {
        values_.clear();
        if (db_)
            Run(removeAll_.get(), "delete", "every key");
    }

    void Checkpoint() {
        if (db_ && sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                             nullptr) != SQLITE_OK)
            Debug::LogError(std::string("PlayerPrefs: cannot save: ") + sqlite3_errmsg(db_.get()));
    }

private:
    bool TryConnect() {
        try {
            Connect();
            return true;
        } catch (const SqliteFailure& failure) {
            Disconnect();
            Debug::LogError("PlayerPrefs: cannot open " + file_.string() + ": " + failure.what());
            damaged_ = failure.fileDamaged();
            return false;
        }
    }

    void Connect() {
        sqlite3* raw = nullptr;
        int code = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
        db_.reset(raw);
        Check(code);
        sqlite3_busy_timeout(db_.get(), 2000);
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        CheckIntegrity();
        Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                "kind INTEGER NOT NULL, value) WITHOUT ROWID");
        upsert_ = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        removeAll_ = Prepare("DELETE FROM prefs");
        Load();
    }

    void Disconnect() {
        upsert_.reset();
        remove_.reset();
        removeAll_.reset();
        db_.reset();
        values_.clear();
    }

    void CheckIntegrity() {
        Statement check = Prepare("PRAGMA quick_check");
        int code = sqlite3_step(check.get());
        if (code != SQLITE_ROW)
            Check(code);
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string verdict = text ? text : "";
        if (verdict != "ok")
            throw SqliteFailure(SQLITE_CORRUPT, "integrity check failed: " + verdict);
    }

    void Load() {
        Statement select = Prepare("SELECT key, kind, value FROM prefs");
        int code;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* row = select.get();
            auto key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
            switch (sqlite3_column_int(row, 1)) {
            case 0: values_.emplace(std::move(name), sqlite3_column_int(row, 2)); break;
            case 1: values_.emplace(std::move(name), ColumnFloat(row, 2)); break;
            case 2: values_.emplace(std::move(name), ColumnText(row, 2)); break;
            default: break;
            }
        }
        Check(code == SQLITE_DONE ? SQLITE_OK : code);
    }

    bool MoveDamagedFileAside() {
        std::error_code error;
        if (!damaged_ || !fs::exists(fs::symlink_status(file_, error)))
            return false;
        fs::path aside = FreeAsideName();
        fs::rename(file_, aside, error);
        if (error) {
            Debug::LogError("PlayerPrefs: cannot move " + file_.string() + " aside: " +
                            error.message());
            return false;
        }
        for (const char* sidecar : {"-wal", "-shm"}) {
            fs::path from = file_.string() + sidecar;
            if (fs::exists(from, error))
                fs::rename(from, aside.string() + sidecar, error);
        }
        Debug::LogError("PlayerPrefs: damaged preferences moved to " + aside.string() +
                        "; starting empty");
        return true;
    }

    fs::path FreeAsideName() const {
        for (int n = 1;; ++n) {
            fs::path candidate = file_.string() + ".damaged-" + std::to_string(n);
            std::error_code error;
            if (!fs::exists(fs::symlink_status(candidate, error)))
                return candidate;
        }
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        Check(sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr));
        return Statement(raw);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr)); }

    void Check(int code) const {
        if (code != SQLITE_OK)
            throw SqliteFailure(code, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code));
    }

    // Steps a bound statement; false (logged) when it failed.
    bool Run(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code == SQLITE_DONE)
            return true;
        Debug::LogError("PlayerPrefs: cannot " + std::string(action) + " \"" + std::string(key) +
                        "\": " + sqlite3_errmsg(db_.get()));
        return false;
    }

    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    static void BindValue(sqlite3_stmt* statement, int index, int value) {
        sqlite3_bind_int(statement, index, value);
    }
    static void BindValue(sqlite3_stmt* statement, int index, float value) {
        sqlite3_bind_double(statement, index, value);
    }
    static void BindValue(sqlite3_stmt* statement, int index, const std::string& value) {
        BindText(statement, index, value);
    }

    // SQLite keeps NaN as NULL.
    static float ColumnFloat(sqlite3_stmt* row, int index) {
        if (sqlite3_column_type(row, index) == SQLITE_NULL)
            return std::nanf("");
        return static_cast<float>(sqlite3_column_double(row, index));
    }
    static std::string ColumnText(sqlite3_stmt* row, int index) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, index)))
                    : std::string();
    }

    std::string folder_;
    fs::path file_;
    Database db_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    ValueMap values_;
    // Keys whose last write did not reach the file; written again even when unchanged.
    std::unordered_set<std::string, StringHash, std::equal_to<>> failedWrites_;
    bool damaged_ = false;
};

std::unique_ptr<PrefsStore>& openStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

PrefsStore& store() {
    const std::string& folder = Application::persistentDataPath();
    std::unique_ptr<PrefsStore>& current = openStore();
    if (!current || current->folder() != folder) {
        current.reset();
        current = std::make_unique<PrefsStore>(folder);
    }
    return *current;
}

template <typename T>
T read(std::string_view key, T defaultValue) {
    const Value* value = store().Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { store().Put(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return read(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { store().Put(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return read(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().Put(key, std::string(value));
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return read(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) { return store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(std::string_view key) { store().Erase(key); }
void PlayerPrefs::DeleteAll() { store().Clear(); }
void PlayerPrefs::Save() { store().Checkpoint(); }

void PlayerPrefs::Reset() { openStore().reset(); }

} // namespace engine
