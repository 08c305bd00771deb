#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Event.h"
#include "game/net/AccountLoginType.h"
#include "game/net/GameDataResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AccountLibrary;
}

namespace Game {

// The account library's numbering of login kinds.
enum class LoginType {
    LOGIN_TYPE_DEVICE = 0,
    LOGIN_TYPE_FACEBOOK = 1,
    LOGIN_TYPE_GOOGLE_PLAY = 2,
    LOGIN_TYPE_APPLE = 3,
    LOGIN_TYPE_PHONE = 4
};

// Bridge to the native account library: one wrapper per library function, texts passed as
// zero-terminated buffers, returned texts copied and handed back, and one event taken from
// the library each frame and raised on the static event of its id.
class KeepAccountUtils : public engine::MonoBehaviour {
public:
    using AccountEvent = engine::Event<const GameDataResponse&>;

    static inline AccountEvent gameDataAct;
    static inline AccountEvent loginDataAct;
    // Whether the login last raised on loginDataAct found the account's data restored from a
    // backup of a damaged store (the library says so in the event's message).
    static inline bool lastLoginRestored = false;
    static inline AccountEvent conflictDataAct;
    static inline AccountEvent EventLastAccountAct;
    static inline AccountEvent EventRemoveAccountAct;
    static inline AccountEvent EventGetDeviceAndSocialCoreDataAct;
    static inline AccountEvent EventGetGamecenterDataAct;
    static inline AccountEvent EventGetMessageBoxAct;
    static inline AccountEvent EventGetMessageRewardAct;
    static inline AccountEvent EventGetMessageBoxStatusAct;
    static inline AccountEvent EventGetDeleteUserDataStatusAct;
    static inline AccountEvent BindAct;
    static inline AccountEvent UploadAllDataAct;

    // Found in the loaded scenes or created on a persistent object "KeepAccountUtils".
    static KeepAccountUtils* Instance();

    // The library the bridge calls: this machine's account library unless one was set.
    static platform::AccountLibrary& Library();
    static void SetLibrary(std::shared_ptr<platform::AccountLibrary> library);

    static LoginType getLastType(AccountLoginType kind);

    bool Init(int loginKind, std::int64_t gameId, const std::string& id, int platformId, int unused, int version,
              const std::string& apiBaseUrl);
    void LoginGameBySelf();
    bool bindAccountDirect(int loginKind, std::int64_t gameId, const std::string& deviceId, int platformId, int unused,
                           int version, const std::string& apiBaseUrl, const std::string& idToBind, int bindKind);
    bool BindData(const std::string& socialId, int loginKind);
    bool BindDataByMulti(const std::string& socialId, int loginKind);

    std::optional<GameDataResponse> DoOfflineOperation(int operation);
    std::optional<GameDataResponse> LoadGameData();
    std::optional<GameDataResponse> DoStoreOperation(const std::string& text);
    std::optional<GameDataResponse> DoOfflineOperationByKey(const std::string& key, const std::string& value);
    std::optional<GameDataResponse> DoOfflineOperationByList(const std::string& keys, const std::string& values,
                                                             int count);
    void DoOfflineOperationByPurchase(const std::string& productId, const std::string& receipt, int amount);
    int StoreUserDefineData(const std::string& key, const std::string& value);

    void UploadAccountAllData();
    void DeleteUserData();
    void CheckLogin();
    void ResetGameData();

    void GetLastAccount(const std::string& id, int a, AccountLoginType kind, int b, const std::string& otherId, int c,
                        AccountLoginType otherKind, int d, int e);
    void RemoveAccount(const std::string& id, int a, AccountLoginType kind, int b);
    void GetDeviceAndSocialCoreData(const std::string& id, int a, AccountLoginType kind);
    void GetGamecenterData(int a, const std::string& id, int b, AccountLoginType kind);

    // The identity text of a login: {"userId":..,"sceneId":..,"token":..}, written escaped.
    static std::string IdentityText(const std::string& userId, const std::string& sceneId, const std::string& token);

    // One poll of the library's event queue.
    void PollEvent();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The text in a zero-filled buffer 10 bytes longer than its encoding.
    static std::vector<char> CText(const std::string& text);
    // Copies a text the library returned and hands it back; empty for none.
    static std::string TakeText(char* text);
    static std::optional<GameDataResponse> TakeResponse(char* text);
    static AccountEvent* EventOf(int eventId);
    void OnLoginEvent(const GameDataResponse& reply);

    static inline engine::Ref<KeepAccountUtils> instance_;
    static inline std::shared_ptr<platform::AccountLibrary> library_;
};

} // namespace Game
