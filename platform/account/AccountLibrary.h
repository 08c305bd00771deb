#pragma once

#include <cstdint>

namespace platform {

// Event ids of getEvent.
enum AccountEventId : std::int32_t {
    kNoAccountEvent = 0,
    kHttpEvent = 1,
    kGameDataEvent = 2,
    kLoginEvent = 3,
    kConflictEvent = 4,
    kLastAccountEvent = 5,
    kRemoveAccountEvent = 6,
    kDeviceAndSocialCoreDataEvent = 7,
    kGamecenterDataEvent = 8,
    kMessageBoxEvent = 9,
    kMessageRewardEvent = 10,
    kMessageBoxStatusEvent = 11,
    kDeleteUserDataStatusEvent = 12,
    kBindEvent = 13,
    kUploadAllDataEvent = 14,
};

// The "code" of answers and events.
enum AccountCode : std::int32_t {
    kAccountOk = 0,
    kAccountFailed = 1,
    kAccountNotLoggedIn = 2,
    kAccountConflict = 3,
    kAccountNotFound = 4,
    kAccountInvalidArgument = 5,
};

// The "message" of a successful login event whose account data came back from a backup
// after the store was found damaged (the latest minutes of play may be missing).
inline constexpr const char* kAccountRestoredMessage = "Account data restored from a backup";

// The native account library as the game calls it: 25 functions with C argument kinds.
// Texts go in as zero-terminated UTF-8; every returned text is owned by the library and is
// handed back through freeAllocBuffer. Answers come as JSON texts, and as events taken one
// at a time from getEvent (a JSON object whose "eventId" is 0 when nothing is pending).
// Login kinds are passed as numbers; `init` receives them as the caller's own numbering.
class AccountLibrary {
public:
    virtual ~AccountLibrary() = default;

    // Starts a login; its outcome arrives as event 3.
    virtual bool init(std::int32_t loginKind, const char* dataFolder, std::int64_t gameId, const char* id,
                      std::int32_t platformId, std::int32_t zero, std::int32_t version, const char* apiBaseUrl) = 0;
    virtual void loginGameBySelf() = 0;
    virtual bool bindAccountDirect(std::int32_t loginKind, const char* dataFolder, std::int64_t gameId,
                                   const char* deviceId, std::int32_t platformId, std::int32_t zero,
                                   std::int32_t version, const char* apiBaseUrl, const char* idToBind,
                                   std::int32_t bindKind) = 0;
    virtual bool bindAccount(const char* socialId, std::int32_t loginKind) = 0;
    virtual bool bindAccountByMulti(const char* socialId, std::int32_t loginKind) = 0;

    virtual char* getEvent() = 0;
    virtual void freeAllocBuffer(void* text) = 0;

    virtual char* doOfflineOperation(std::int32_t operation, std::uint8_t* buffer, std::int32_t length) = 0;
    virtual char* doOfflineOperationByKey(const char* key, const char* value) = 0;
    virtual char* doOfflineOperationByList(const char* keys, const char* values, std::int32_t count) = 0;
    virtual char* doOfflineOperationByPurchase(const char* productId, const char* receipt, std::int32_t amount) = 0;
    virtual std::int32_t storeUserDefineData(const char* key, const char* value) = 0;

    virtual void uploadAllData() = 0;
    virtual void deleteUserData() = 0;
    virtual void checkLogin() = 0;
    virtual void resetGameData() = 0;
    virtual char* getGameConstData() = 0;

    virtual void getLastAccount(const char* id, std::int32_t a, std::int32_t kind, std::int32_t b, const char* otherId,
                                std::int32_t c, std::int32_t otherKind, std::int32_t d, std::int32_t e) = 0;
    virtual void removeAccount(const char* id, std::int32_t a, std::int32_t kind, std::int32_t b) = 0;
    virtual void getDeviceAndSocialCoreData(const char* id, std::int32_t a, std::int32_t kind) = 0;
    virtual void getGamecenterData(std::int32_t a, const char* id, std::int32_t b, std::int32_t kind) = 0;

    virtual void getMessageReward(std::int64_t messageId, std::int32_t a) = 0;
    virtual void getMessageBox(std::int32_t a, std::int32_t b, std::int64_t c, std::int32_t d) = 0;
    virtual void setMessageStatus(std::int64_t messageId, std::uint8_t* buffer, std::int32_t length) = 0;

    // Sends an HTTP request; the answer arrives as event 1. `headers` is a list of
    // "Name: value" texts ended by a null pointer; an empty body sends a GET.
    virtual void addHttpTask(const char* key, std::int32_t a, const char* url, const char* const* headers,
                             const char* body, const char* b, std::int32_t c) = 0;
};

} // namespace platform
