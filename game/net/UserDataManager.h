#pragma once

#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/Event.h"
#include "engine/text/Json.h"
#include "engine/text/OrderedMap.h"
#include "game/core/Singleton.h"
#include "game/net/AccountLoginType.h"
#include "game/net/GameDataResponse.h"
#include "game/net/GetSocialUserData.h"
#include "game/net/StatKey.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Game {

// The per-user key/value store every saved value passes through: on the device before
// login, in the account map mirrored to the account library after it. Also carries the
// login flow, the first-run upload and the social account query.
class UserDataManager : public Singleton<UserDataManager> {
public:
    using ReplyHandler = std::function<void(const std::string&, bool)>;
    // Account key -> stored value, in the order the keys were first stored, with an index for
    // lookups.
    using AccountMap = engine::OrderedMap<std::string, engine::Json>;

    static inline engine::Event<bool> UserDataReady;

    UserDataManager() = default;
    ~UserDataManager() override;

    // Text-key operations.
    void SetString(const std::string& key, const std::optional<std::string>& value, bool localOnly, int category);
    std::string GetString(const std::string& key, const std::string& defaultValue, bool localOnly, int category) const;
    void SetInt(const std::string& key, std::int32_t value, bool localOnly, int category);
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue, bool localOnly, int category) const;
    void AddInt(const std::string& key, std::int32_t amount, bool localOnly, int category);
    void SetLong(const std::string& key, std::int64_t value, bool localOnly, int category);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue, bool localOnly, int category) const;
    void SetFloat(const std::string& key, float value, bool localOnly, int category);
    float GetFloat(const std::string& key, float defaultValue, bool localOnly, int category) const;
    void SetBool(const std::string& key, bool value, bool localOnly, int category);
    bool GetBool(const std::string& key, bool defaultValue, bool localOnly, int category) const;
    void SetDateTime(const std::string& key, const engine::DateTime& value, bool localOnly, int category);
    std::optional<engine::DateTime> GetDateTime(const std::string& key, std::optional<engine::DateTime> defaultValue,
                                                bool localOnly, int category) const;

    // Statistics counters, stored under their value names.
    void SetStatInt(StatKey key, std::int32_t value, int category);
    void AddStatInt(StatKey key, std::int32_t amount, bool localOnly, int category);
    void SetStatBool(StatKey key, bool value, int category);
    void SetStatString(StatKey key, const std::string& value, int category);
    void SetStatFloat(StatKey key, float value, int category);
    std::int32_t GetStatInt(StatKey key, std::int32_t defaultValue, bool localOnly, int category) const;
    bool GetStatBool(StatKey key, bool localOnly, int category) const;
    std::string GetStatString(StatKey key, bool localOnly, int category) const;
    float GetStatFloat(StatKey key, bool localOnly, int category) const;
    const std::map<StatKey, bool>& GetChangedStatKeys() const { return changedStatKeys; }
    void ClearChangedKeys() { changedStatKeys.clear(); }

    // Account operations.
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

    // The account key of a value: "{category}_{key}".
    static std::string AccountKey(const std::string& key, int category);
    // The account map as one JSON object, members in map order.
    static engine::Json ToJsonObject(const AccountMap& map);
    // The device's unique identifier (kept in the preferences of this install).
    static std::string DeviceUniqueIdentifier();

    std::optional<AccountMap> userData;
    bool isFirstRun = false;
    // Set once the account login data has arrived and been read, valid or not.
    bool isAccountDataReceived = false;
    std::map<StatKey, bool> changedStatKeys;
    bool isSynced = false;
    bool isInitialFill = false;
    bool isLoginErrorShown = false;
    AccountLoginType pendingLoginType = AccountLoginType::None;
    std::string socialId;
    std::string socialInfo;
    bool checkSocialData = false;
    // A player model (imported or recovered) waits to be written into the account at the login.
    bool fillAccount = false;
    // Account keys whose last mirror did not reach the account library; mirrored again later.
    std::set<std::string> unsavedMirrors;
    bool saveFailureShown = false;

private:
    // Mirrors a pair; a pair the library could not store is kept for the next mirror.
    void Mirror(const std::string& accountKey, const std::string& text);
    static bool MirrorReached(const std::string& accountKey, const std::string& text);
    // Tells the player once per run that progress cannot be saved now.
    void ShowSaveFailed();
    // The whole player model, the counters and the modules' keys into the store.
    void CopyPlayerIntoStore();
    // An account that already has data keeps it: the imported model is dropped.
    void DropImport();
    // The account this device was linked to came back empty: recovers and tells the player.
    void RecoverLostAccount();
    // The earlier save file, else the values the preferences hold; false when neither has a player.
    static bool RecoverPlayer();
    void MarkStat(StatKey key) { changedStatKeys[key] = true; }
    void ShowLoginError();
    static engine::Routine UploadRoutine(std::string url, std::string userId, std::string userToken,
                                         std::string msgContent, ReplyHandler succesHandler, ReplyHandler errorHandler);
};

} // namespace Game
