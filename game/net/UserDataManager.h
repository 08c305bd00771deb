#pragma once

#include "engine/core/Routine.h"
#include "engine/text/Event.h"
#include "engine/text/Json.h"
#include "game/core/Singleton.h"
#include "game/net/AccountLoginType.h"
#include "game/net/GameDataResponse.h"
#include "game/net/GetSocialUserData.h"
#include "game/net/UserDataStore.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

// The user data store as a feature module, with the login flow that switches it to the account,
// the first-run fill and upload, account deletion and the social account query.
class UserDataManager : public Singleton<UserDataManager>, public UserDataStore {
public:
    // Raised when the player's records are copied into the store (a new account, an imported
    // save): each module that keeps keys of its own moves them then.
    static inline engine::Event<> PlayerCopiedIntoStore;

    using ReplyHandler = std::function<void(const std::string&, bool)>;

    static inline engine::Event<bool> UserDataReady;

    // Boot's operations, filled when it registers the module: initialises the feature modules once
    // the player data is loaded, and logs in again (after the policy is accepted).
    std::function<void()> initGameData;
    std::function<void()> relogin;

    UserDataManager() = default;
    ~UserDataManager() override;

    // Account operations.
    // Initialises the store and listens to the account library bridge.
    void Init();
    AccountLoginType GetLastLoginType() const;
    void SetLastLoginType(AccountLoginType kind);
    bool IsUserDataInitialized() const;
    void SetPolicyAccepted(std::int32_t value);
    bool IsPolicyAccepted() const;
    // Throws std::filesystem::filesystem_error when the data folder cannot be deleted.
    void DeleteAccount();
    void UploadAllData();
    void OnUploadAllData(const GameDataResponse& record);
    void OnConflictData(const GameDataResponse& record);
    void OnBindStatus(const GameDataResponse& record);
    const std::string& GetSocialId() const { return socialId; }
    const std::string& GetSocialInfo() const { return socialInfo; }

    // Login flow.
    void Login();
    void DeviceLogin();
    void InitAccountLibrary(AccountLoginType kind, const std::string& id, std::int32_t platformId);
    void OnLoginData(const GameDataResponse& result);
    // False (nothing loaded) when the game data is not a JSON object.
    bool LoadServerData(const std::string& gameData, const std::string& identity);
    // Writes the held first values of a new player (its records included) in one transaction.
    void CommitNewPlayer();
    void OnUserDataLoaded();
    void SetUserIdentity(const std::string& identity);
    void RetryLogin();

    // First-run fill and upload.
    void InitUserData();
    void UploadUserData(const std::string& userId, const std::string& token);
    void StartUploadRoutine(std::string url, std::string userId, std::string userToken, std::string msgContent,
                            ReplyHandler succesHandler, ReplyHandler errorHandler);
    void OnUploadReply(const std::string& reply, bool flag);
    void OnUploadFailed(const std::string& error, bool flag);
    void ShowUploadRetry();
    void RetryUpload();
    void ResendUserData();

    // Social login and query.
    void SocialLogin(AccountLoginType kind, const std::string& id, const std::string& info);
    void RequestSocialUserData(AccountLoginType kind, const std::string& id);
    void OnSocialUserData(const std::string& reply, bool flag);
    void OnSocialUserDataFailed(const std::string& error, bool flag);
    void ShowUserDataChoice(const GetSocialUserData& data);

    // The device's unique identifier (kept in the preferences of this install).
    static std::string DeviceUniqueIdentifier();

    bool isFirstRun = false;
    // Set once the account login data has arrived and been read, valid or not.
    bool isAccountDataReceived = false;
    bool isLoginErrorShown = false;
    AccountLoginType pendingLoginType = AccountLoginType::None;
    std::string socialId;
    std::string socialInfo;
    bool checkSocialData = false;
    // A player model (imported or recovered) waits to be written into the account at the login.
    bool fillAccount = false;
    // The imported model is uploaded once the login has given the account's id and token.
    bool uploadAfterLogin = false;

private:
    // The whole player model, the counters and the modules' keys into the store.
    void CopyPlayerIntoStore();
    // An account that already has data keeps it: the imported model is dropped.
    void DropImport();
    // The account this device was linked to came back empty: recovers and tells the player.
    void RecoverLostAccount();
    // The account's data came back from a backup of a damaged store: tells the player.
    void TellRestoredFromBackup();
    // The earlier save file, else the values the preferences hold; false when neither has a player.
    static bool RecoverPlayer();
    void ShowLoginError();
    static engine::Routine UploadRoutine(std::string url, std::string userId, std::string userToken,
                                         std::string msgContent, ReplyHandler succesHandler, ReplyHandler errorHandler);
};

} // namespace Game
