#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace engine {
class SqliteFile;
}

namespace platform {

// One account as the store keeps it.
struct AccountRecord {
    std::int64_t userId = 0;
    std::string sceneId;
    std::string token;
};

// The account library's persistent state in SQLite: accounts, the identities (login kind and
// external id) that log into them, the account that is logged in, and each account's mirrored
// key/value data and user-defined data. Every write is committed at once, or with the others of
// its transaction. All queries are prepared statements. Backups are rotated copies beside the
// file; a damaged file is set aside (engine::SqliteFile) and the newest good backup takes its
// place, else a new one is started; without a usable file the state lives in memory for the run.
class AccountStore {
public:
    static constexpr const char* fileName = "account.sqlite";

    explicit AccountStore(const std::string& folder);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    static constexpr int backupCopies = 3;

    bool persistent() const;
    // Where the damaged file went when this open set it aside; empty otherwise.
    const std::string& setAsideTo() const;
    // The backup this open restored the damaged file from; empty when none.
    const std::string& restoredFrom() const { return restoredFrom_; }
    // "<file>.backup-N": N = 1 is the newest copy.
    std::string BackupPath(int copy) const;
    // Copies the store into a new newest backup, shifting the older ones; false when it failed.
    bool BackUp();

    // The account of an identity, if any.
    std::optional<std::int64_t> FindAccount(int loginKind, const std::string& externalId);
    // A new account with that identity.
    std::int64_t CreateAccount(int loginKind, const std::string& externalId);
    std::optional<AccountRecord> Account(std::int64_t userId);
    void SetSession(std::int64_t userId, const std::string& sceneId, const std::string& token);
    // Links an identity to an account (replacing its earlier owner).
    bool LinkIdentity(int loginKind, const std::string& externalId, std::int64_t userId);
    // Makes `userId` (an id the game server gave) the account of the identity; the identity's
    // earlier account on this device, with its data, moves to that id when the id is still free.
    void AdoptAccount(int loginKind, const std::string& externalId, std::int64_t userId);
    bool UnlinkIdentity(int loginKind, const std::string& externalId);
    void DeleteAccount(std::int64_t userId);

    std::optional<std::int64_t> LoggedIn();
    void SetLoggedIn(std::optional<std::int64_t> userId);

    // False when the value did not reach the store.
    bool PutValue(std::int64_t userId, const std::string& key, const std::string& value);
    // Stores the pairs in one transaction: all of them, or (false) none.
    bool PutValues(std::int64_t userId, const std::vector<std::pair<std::string, std::string>>& pairs);
    std::vector<std::pair<std::string, std::string>> Values(std::int64_t userId);
    void ClearValues(std::int64_t userId);

    void PutUserDefined(std::int64_t userId, const std::string& key, const std::string& value);
    std::optional<std::string> UserDefined(std::int64_t userId, const std::string& key);

private:
    class Statement;

    static void SetUp(sqlite3* db);
    Statement Prepare(const char* sql);
    // Runs `work` inside a savepoint: released when it returns true, rolled back otherwise.
    bool InTransaction(const std::function<bool()>& work);
    bool Exec(const char* sql);
    // Replaces the (new, empty) store with the newest backup that opens and passes the check.
    void RestoreNewestBackup();

    std::unique_ptr<engine::SqliteFile> file_;
    sqlite3* memory_ = nullptr;
    sqlite3* db_ = nullptr;
    std::string restoredFrom_;
};

} // namespace platform
