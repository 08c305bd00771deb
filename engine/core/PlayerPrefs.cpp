/*
 * Serves preferences from an in-memory map and mirrors each change to a SQLite table through
 * prepared statements. The static methods go through store(), which opens the store for the
 * current data folder on first use and replaces it when the folder changes. A write updates the
 * map first and the file second; keys that miss the file are remembered and retried after a later
 * write succeeds. Batches wrap writes in one transaction, and a failed commit puts all keys
 * written in it on the retry list.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SqliteFile.h"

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

// Hashes string_view, and with std::equal_to<> lets the maps be searched by string_view without
// building a std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ValueMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// The open preferences file of one data folder and its in-memory copy. Without a usable
// file the values live in memory only; a write that does not reach the file (full disk,
// I/O error) is kept in memory and written again with the next write that succeeds.
class PrefsStore {
public:
    // The callbacks capture `this`, so the store has to stay at one address; openStore() holds it
    // through a pointer.
    explicit PrefsStore(std::string folder)
        : folder_(std::move(folder)), file_((fs::path(folder_) / PlayerPrefs::fileName).string(),
                                            [this](sqlite3* db) { Connect(db); }, [this] { Disconnect(); }) {}

    const std::string& folder() const { return folder_; }

    // The pointer stays valid while other keys are added, but not after this key is erased or the
    // store is replaced.
    const Value* Find(std::string_view key) const {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void Put(std::string_view key, Value value) {
        auto found = values_.find(key);
        // Comparing variants also compares the type: int 1 replaced by float 1.0 is written again
        // with its new kind. A NaN never equals itself, so it is written each time.
        if (found == values_.end())
            found = values_.emplace(std::string(key), std::move(value)).first;
        else if (found->second == value && !failedWrites_.contains(key))
            return; // same type and value: already committed
        else
            found->second = std::move(value);
        if (!db()) return;
        if (!Write(found->first, found->second)) return;
        // A write that succeeded suggests the file accepts data again, so earlier failures get
        // their turn now.
        RetryFailedWrites();
    }

    void Erase(std::string_view key) {
        // Found first and erased by iterator, because erasing by string_view needs C++23.
        if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
        if (auto failed = failedWrites_.find(key); failed != failedWrites_.end()) failedWrites_.erase(failed);
        if (!db()) return;
        BindText(remove_.get(), 1, key);
        Run(remove_.get(), "delete", key);
    }

    void Clear() {
        values_.clear();
        failedWrites_.clear();
        // "every key" is only the text for the log line; this statement has no parameter to bind.
        if (db()) Run(removeAll_.get(), "delete", "every key");
    }

    void Checkpoint() {
        // A passive checkpoint copies what it can without waiting for other connections.
        if (db() && sqlite3_wal_checkpoint_v2(db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
            Debug::LogError(std::string("PlayerPrefs: cannot save: ") + sqlite3_errmsg(db()));
    }

    void BeginBatch() {
        // Only the outermost batch opens a transaction. With two nested batches the depth goes 0,
        // 1, 2, 1, 0: BEGIN runs on the first step and COMMIT on the last.
        if (batchDepth_++ == 0 && db()) Exec("BEGIN");
    }

    void EndBatch() {
        // The depth is already 0 when the store was replaced while a Batch lived, since its end
        // then reaches a store that never saw its start.
        if (batchDepth_ == 0 || --batchDepth_ > 0 || !db()) return;
        // Autocommit being on means no transaction is open, as when SQLite rolled it back itself
        // after an error; there is then nothing to commit.
        if (!sqlite3_get_autocommit(db()) && Exec("COMMIT")) {
            batchKeys_.clear();
            return;
        }
        // A failed COMMIT can leave the transaction open, and the next BEGIN would fail inside it.
        if (!sqlite3_get_autocommit(db())) Exec("ROLLBACK");
        // The rollback undid writes that had each succeeded, so all keys of the batch are queued
        // again, with one event for the whole batch.
        for (const std::string& key : batchKeys_) failedWrites_.insert(key);
        batchKeys_.clear();
        PlayerPrefs::WriteFailed.Raise();
    }

    bool pendingWrites() const { return !failedWrites_.empty(); }

    void WriteAgain() {
        if (db()) RetryFailedWrites();
    }

private:
    sqlite3* db() const { return file_.db(); }

    void Connect(sqlite3* db) {
        // Set first, so that the statements below wait up to 2000 ms for a lock held by another
        // connection.
        sqlite3_busy_timeout(db, 2000);
        SqliteFile::Check(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
        // With a write-ahead log this keeps the file consistent after a power loss, though the
        // latest commits may be missing.
        SqliteFile::Check(db, sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr));
        SqliteFile::CheckIntegrity(db);
        // The value column has no declared type, so SQLite stores integers, floats and text as
        // they are bound. The table must exist before the statements below are prepared.
        SqliteFile::Check(db, sqlite3_exec(db,
                                           "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                           "kind INTEGER NOT NULL, value) WITHOUT ROWID",
                                           nullptr, nullptr, nullptr));
        upsert_ = Prepare(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        remove_ = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
        removeAll_ = Prepare(db, "DELETE FROM prefs");
        Load(db);
    }

    void Disconnect() {
        // Statements have to be finalized before their connection closes. The values go too,
        // because Load uses emplace, which would keep an old value over the one in the file.
        upsert_.reset();
        remove_.reset();
        removeAll_.reset();
        values_.clear();
    }

    void Load(sqlite3* db) {
        Statement select = Prepare(db, "SELECT key, kind, value FROM prefs");
        int code;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* row = select.get();
            auto key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            // The byte count is asked for after the text, so it fits the UTF-8 form, and a key
            // with an embedded zero keeps its full length.
            std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
            // The cases must match the order of the alternatives in Value. A row of another kind
            // is left in the file but not loaded.
            switch (sqlite3_column_int(row, 1)) {
            case 0:
                values_.emplace(std::move(name), sqlite3_column_int(row, 2));
                break;
            case 1:
                values_.emplace(std::move(name), ColumnFloat(row, 2));
                break;
            case 2:
                values_.emplace(std::move(name), ColumnText(row, 2));
                break;
            default:
                break;
            }
        }
        // A finished loop ends with SQLITE_DONE, which is mapped to SQLITE_OK so that it does not
        // count as an error.
        SqliteFile::Check(db, code == SQLITE_DONE ? SQLITE_OK : code);
    }

    // Writes one value; a failure keeps the key for a later retry and is reported.
    bool Write(const std::string& key, const Value& value) {
        sqlite3_stmt* statement = upsert_.get();
        BindText(statement, 1, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        std::visit([&](const auto& v) { BindValue(statement, 3, v); }, value);
        if (!Run(statement, "write", key)) {
            failedWrites_.insert(key);
            PlayerPrefs::WriteFailed.Raise();
            return false;
        }
        if (auto failed = failedWrites_.find(key); failed != failedWrites_.end()) failedWrites_.erase(failed);
        // Inside a batch the row is not committed yet, so the key is kept until EndBatch knows the
        // outcome.
        if (batchDepth_ > 0) batchKeys_.insert(key);
        return true;
    }

    void RetryFailedWrites() {
        while (!failedWrites_.empty()) {
            // Copied, because the set element is removed while the key is still in use.
            const std::string key = *failedWrites_.begin();
            auto found = values_.find(key);
            // Happens when a key was written and then erased in a batch that failed to commit: the
            // batch queues the key, but no value is left.
            if (found == values_.end()) {
                failedWrites_.erase(key);
                continue;
            }
            // A failed key stays in the set, so going on would pick it again and never end.
            if (!Write(found->first, found->second)) return;
        }
    }

    static Statement Prepare(sqlite3* db, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        SqliteFile::Check(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr));
        return Statement(raw);
    }

    bool Exec(const char* sql) {
        if (sqlite3_exec(db(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        Debug::LogError(std::string("PlayerPrefs: ") + sql + " failed: " + sqlite3_errmsg(db()));
        return false;
    }

    // Steps a bound statement; false (logged) when it failed.
    bool Run(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
        int code = sqlite3_step(statement);
        // The reset ends the statement's execution so it can be bound again. Clearing the bindings
        // drops pointers to text that belongs to the caller.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code == SQLITE_DONE) return true;
        Debug::LogError("PlayerPrefs: cannot " + std::string(action) + " \"" + std::string(key) +
                        "\": " + sqlite3_errmsg(db()));
        return false;
    }

    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so the text must live
        // until Run has cleared the bindings.
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    static void BindValue(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
    static void BindValue(sqlite3_stmt* statement, int index, float value) {
        // Each finite float fits a double exactly, so the cast in ColumnFloat gives back the same
        // value.
        sqlite3_bind_double(statement, index, value);
    }
    static void BindValue(sqlite3_stmt* statement, int index, const std::string& value) {
        BindText(statement, index, value);
    }

    // SQLite keeps NaN as NULL.
    static float ColumnFloat(sqlite3_stmt* row, int index) {
        if (sqlite3_column_type(row, index) == SQLITE_NULL) return std::nanf("");
        return static_cast<float>(sqlite3_column_double(row, index));
    }
    static std::string ColumnText(sqlite3_stmt* row, int index) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, index))) : std::string();
    }

    std::string folder_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    ValueMap values_;
    // Keys whose last write did not reach the file; written again even when unchanged.
    KeySet failedWrites_;
    // Keys written in the open batch, failed as a whole when it does not commit.
    KeySet batchKeys_;
    int batchDepth_ = 0;
    // Last, so that it closes first, while the statements it drops still exist.
    SqliteFile file_;
};

// Kept apart from store() so that Reset can close the store without opening one first.
std::unique_ptr<PrefsStore>& openStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

PrefsStore& store() {
    const std::string& folder = Application::persistentDataPath();
    std::unique_ptr<PrefsStore>& current = openStore();
    if (!current || current->folder() != folder) {
        // Closes the old store before the new one is built; assignment alone would have both open
        // for a moment.
        current.reset();
        current = std::make_unique<PrefsStore>(folder);
    }
    return *current;
}

template <typename T>
T read(std::string_view key, T defaultValue) {
    const Value* value = store().Find(key);
    // get_if gives null for another type: after SetInt of 3, GetFloat returns its default, not
    // 3.0.
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { store().Put(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return read(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { store().Put(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return read(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().Put(key, std::string(value)); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return read(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) { return store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(std::string_view key) { store().Erase(key); }
void PlayerPrefs::DeleteAll() { store().Clear(); }
void PlayerPrefs::Save() { store().Checkpoint(); }

// Values held only in memory are dropped with the store.
void PlayerPrefs::Reset() { openStore().reset(); }

bool PlayerPrefs::HasUnsavedWrites() { return store().pendingWrites(); }
void PlayerPrefs::WriteAgain() { store().WriteAgain(); }

PlayerPrefs::Batch::Batch() { store().BeginBatch(); }
PlayerPrefs::Batch::~Batch() { store().EndBatch(); }

} // namespace engine
