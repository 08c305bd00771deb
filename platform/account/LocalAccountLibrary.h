#pragma once

#include "platform/account/AccountLibrary.h"
#include "platform/account/AccountScript.h"
#include "platform/account/AccountStore.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
class WebRequest;
class WebRequestAsyncOperation;
} // namespace engine

namespace platform {

// One call the library received: its exported name and its arguments as text.
struct AccountCall {
    std::string function;
    std::vector<std::string> arguments;
};

// The account library of this machine. Accounts, the identities that log into them, the
// logged-in account and each account's mirrored key/value data live in SQLite in the
// persistent data folder (opened on first use) and survive restarts. A login with an API base
// address logs in at that game server ("user/scoialLogin"), which gives the account's id and token
// (and, at an identity's first login there, the secret that later logins of it must show);
// without one, or when that server cannot be reached, the login creates the account of an unknown
// identity on this device. It answers with the account's data; events are queued
// and handed out one per getEvent call, in order, once their frame has come
// (engine::Time::frameCount). Nothing secret is written to the log. The store is backed up at
// the first value stored in a run and then every few minutes; the login after a restore from a
// backup says so in its message (kAccountRestoredMessage).
class LocalAccountLibrary : public AccountLibrary {
public:
    LocalAccountLibrary();
    ~LocalAccountLibrary() override;

    bool init(std::int32_t loginKind, const char* dataFolder, std::int64_t gameId, const char* id,
              std::int32_t platformId, std::int32_t zero, std::int32_t version, const char* apiBaseUrl) override;
    void loginGameBySelf() override;
    bool bindAccountDirect(std::int32_t loginKind, const char* dataFolder, std::int64_t gameId, const char* deviceId,
                           std::int32_t platformId, std::int32_t zero, std::int32_t version, const char* apiBaseUrl,
                           const char* idToBind, std::int32_t bindKind) override;
    bool bindAccount(const char* socialId, std::int32_t loginKind) override;
    bool bindAccountByMulti(const char* socialId, std::int32_t loginKind) override;

    char* getEvent() override;
    void freeAllocBuffer(void* text) override;

    char* doOfflineOperation(std::int32_t operation, std::uint8_t* buffer, std::int32_t length) override;
    char* doOfflineOperationByKey(const char* key, const char* value) override;
    char* doOfflineOperationByList(const char* keys, const char* values, std::int32_t count) override;
    char* doOfflineOperationByPurchase(const char* productId, const char* receipt, std::int32_t amount) override;
    std::int32_t storeUserDefineData(const char* key, const char* value) override;

    void uploadAllData() override;
    void deleteUserData() override;
    void checkLogin() override;
    void resetGameData() override;
    char* getGameConstData() override;

    void getLastAccount(const char* id, std::int32_t a, std::int32_t kind, std::int32_t b, const char* otherId,
                        std::int32_t c, std::int32_t otherKind, std::int32_t d, std::int32_t e) override;
    void removeAccount(const char* id, std::int32_t a, std::int32_t kind, std::int32_t b) override;
    void getDeviceAndSocialCoreData(const char* id, std::int32_t a, std::int32_t kind) override;
    void getGamecenterData(std::int32_t a, const char* id, std::int32_t b, std::int32_t kind) override;

    void getMessageReward(std::int64_t messageId, std::int32_t a) override;
    void getMessageBox(std::int32_t a, std::int32_t b, std::int64_t c, std::int32_t d) override;
    void setMessageStatus(std::int64_t messageId, std::uint8_t* buffer, std::int32_t length) override;

    void addHttpTask(const char* key, std::int32_t a, const char* url, const char* const* headers, const char* body,
                     const char* b, std::int32_t c) override;

    // For tests.
    AccountScript& script() { return script_; }
    // Calls are recorded only while this is on (off by default, so that a long run keeps nothing).
    void SetRecordCalls(bool record) { recordCalls_ = record; }
    const std::vector<AccountCall>& calls() const { return calls_; }
    // Returned texts not yet handed back through freeAllocBuffer.
    std::size_t outstandingTexts() const { return outstanding_.size(); }
    std::size_t pendingEvents() const { return events_.size(); }
    std::optional<std::int64_t> loggedInUserId();
    // Queues an event as the library's servers would send it (e.g. a conflict).
    void RaiseEvent(std::int32_t eventId, std::int32_t code, std::string data, std::string message = "");

private:
    struct PendingEvent {
        int dueFrame;
        std::string text;
    };

    AccountStore& store();
    void Record(std::string function, std::vector<std::string> arguments);
    char* Give(const std::string& text);
    void Queue(std::string_view function, std::string text);
    void QueueResult(std::string_view function, std::int32_t eventId, std::int32_t code, std::string data = "",
                     std::string message = "");
    void LogInOnDevice(std::int32_t loginKind, const std::string& identity);
    void LogInAtServer(std::int32_t loginKind, std::int64_t gameId, const std::string& identity,
                       const std::string& apiBaseUrl);
    void OnServerLogin(std::int32_t loginKind, const std::string& identity, const engine::WebRequest& reply);
    // The secret the game server gave the identity at its first login there, kept with its account.
    static std::string SecretKey(std::int32_t loginKind, const std::string& identity);
    std::optional<std::string> ServerSecret(std::int32_t loginKind, const std::string& identity);
    // Queues the login event of the account; a new token starts a new session.
    void EmitLogin(std::string_view function, std::int64_t userId, std::optional<std::string> newToken);
    bool Bind(std::string_view function, std::optional<std::int64_t> userId, std::int32_t loginKind,
              const std::string& externalId);
    void LookUpIdentity(std::string_view function, std::int32_t eventId, std::int32_t loginKind, const std::string& id);
    void LogInAgain(std::string_view function, bool newSession);
    // Queues the event with the scripted failure, or with "not logged in" when nobody is;
    // true when the call may go on.
    bool QueueIfFailed(std::string_view function, std::int32_t eventId, bool needsLogin = true);
    std::optional<AccountFailure> FailureOfKeyedCall(std::string_view function);
    std::string ValuesText(std::int64_t userId);
    // After a stored value: backs the store up at the first save of the run and then every few minutes.
    void BackUpWhenDue();
    std::int32_t StoreValues(std::int64_t userId, const char* keys, const char* values, std::int32_t count);

    std::unique_ptr<AccountStore> store_;
    // Real time of the last backup; below 0 before the first of the run.
    double lastBackupRealtime_ = -1.0;
    bool restoreReported_ = false;
    AccountScript script_;
    bool recordCalls_ = false;
    std::vector<AccountCall> calls_;
    std::deque<PendingEvent> events_;
    std::unordered_set<char*> outstanding_;
    std::vector<std::shared_ptr<engine::WebRequestAsyncOperation>> httpTasks_;
};

} // namespace platform
