#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

class SqlStatementCache;
class WalCheckpointer;

// Likes one user gained on one board (period and period key) at one time.
struct LikeGain {
    std::int64_t userId = 0;
    int period = 0;
    std::int64_t periodKey = 0;
    std::int64_t likes = 0;
    std::int64_t atMillis = 0;
};

// What a login identity holds: the hash of the device secret it is bound to and its account, each
// none before it is made.
struct IdentityRecord {
    std::optional<std::string> secretHash;
    std::optional<std::int64_t> userId;
};

// An order the store's servers paid for one purchase request.
struct PaidOrder {
    std::string productId;
    std::string orderId;
    std::string receipt;
};

// One user's sum on a board.
struct BoardEntry {
    std::int64_t userId = 0;
    std::int64_t likes = 0;
    std::int64_t updatedMillis = 0;
};

// The server's state in one SQLite file: accounts and their login identities, the hash of each
// account's current token and of each identity's device secret, uploaded user data, public profiles, like sums per
// ranking board, inbox message states per user and the store's orders by purchase request. Every call is one
// transaction; calls from several threads are serialised. All SQL takes its values as bound parameters; each statement
// is prepared once. The log is checkpointed on a thread of its own, so no call waits for it.
class ServerStore {
public:
    static constexpr const char* kFileName = "server.sqlite";

    // Opens (or creates) the file in `folder`; raises std::runtime_error when it cannot.
    explicit ServerStore(const std::string& folder);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // The account of a login identity, created when there is none; sets `existed` (when given) to
    // whether it was there before.
    std::int64_t FindOrCreateAccount(int loginKind, std::string_view socialId, bool* existed = nullptr);
    std::optional<std::int64_t> FindAccount(int loginKind, std::string_view socialId);
    bool AccountExists(std::int64_t userId);
    // A login identity's secret hash and account, read together.
    IdentityRecord Identity(int loginKind, std::string_view socialId);
    // Binds the identity to a secret's hash; false (nothing written) when it is bound already.
    bool BindSecretHash(int loginKind, std::string_view socialId, std::string_view hash);
    // Replaces the account's token hash.
    void SetTokenHash(std::int64_t userId, std::string_view hash);
    std::optional<std::string> TokenHash(std::int64_t userId);

    // Replaces or deletes the account's uploaded user data.
    void PutUserData(std::int64_t userId, std::string_view data);
    std::optional<std::string> UserData(std::int64_t userId);
    void DeleteUserData(std::int64_t userId);

    // Replaces the account's public profile (a JSON object text).
    void PutProfile(std::int64_t userId, std::string_view record);
    std::optional<std::string> Profile(std::int64_t userId);
    std::map<std::int64_t, std::string> Profiles();

    // Adds the gains to their boards, all in one transaction.
    void AddLikes(const std::vector<LikeGain>& gains);
    std::vector<BoardEntry> Board(int period, std::int64_t periodKey);
    // The user's sum on a board, 0 when none.
    std::int64_t UserLikes(std::int64_t userId, int period, std::int64_t periodKey);

    // Inbox message states of a user: message id -> state; a message without one is 0.
    std::map<std::int64_t, int> MessageStates(std::int64_t userId);
    // Raises a message's state to `state` in one step; false (nothing written) when it already
    // stands there or higher, so two requests at once can never move a state back.
    bool RaiseMessageState(std::int64_t userId, std::int64_t messageId, int state);

    // The order paid for a purchase request: the one stored for it, else the one `pay` makes,
    // stored in the same step (without `pay`, none).
    std::optional<PaidOrder> OrderOfRequest(std::string_view requestId, const std::function<PaidOrder()>& pay);

private:
    void Execute(const char* sql);
    // Runs `work` between BEGIN and COMMIT, rolling back when it raises; the caller holds the lock.
    void InTransaction(const std::function<void()>& work);
    std::optional<std::int64_t> LookUpIdentity(int loginKind, std::string_view socialId);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqlStatementCache> statements_; // prepared once for the connection
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

} // namespace server
