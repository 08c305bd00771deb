/*
 * Runs the player's login and keeps the account's data map in step with it. Init registers for the
 * events of KeepAccountUtils; a login goes out through InitAccountLibrary and its answer reaches
 * OnLoginData, which tells new, lost and existing accounts apart and has LoadServerData fill
 * userData. InitUserData imports an existing player: fillAccount makes the next login copy the
 * player into the account, and uploadAfterLogin then sends the map to the server. Social logins
 * can first ask the server which data belongs to the social id. Failed logins and uploads end in
 * NetErrorBox, whose callback tries again.
 */
#include "game/net/UserDataManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Guid.h"
#include "engine/text/NumberParse.h"
#include "game/core/GameHost.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/WithModule.h"
#include "game/core/cipher/DesTextCipher.h"
#include "game/core/records/JsonRecord.h"
#include "game/core/utils/LogMask.h"
#include "game/core/window/UIMgr.h"
#include "game/net/DeviceLink.h"
#include "game/net/GetSocialUserDataReq.h"
#include "game/net/GetSocialUserDataRes.h"
#include "game/net/InitUserDataRes.h"
#include "game/net/KeepAccountUtils.h"
#include "game/net/NetErrorBox.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/NetWorkManager.h"
#include "game/net/PlayerDataAccess.h"
#include "game/net/ServerUrls.h"

#include <filesystem>
#include <utility>

namespace Game {

namespace {

constexpr const char* kLastLoginTypeKey = "lastLoginType";
// Kept in PlayerPrefs, not in the account map, so loading another map does not change it.
constexpr const char* kInitUserDataFlagKey = "InitUserDataFlag";
constexpr const char* kPolicyFlagKey = "AccountPolicyFlagStr";
constexpr int kDevicePlatformId = 11;
constexpr int kAccountLibraryVersion = 3;
constexpr int kUploadTimeout = 15;
constexpr int kInitUserDataMessage = 1005;
constexpr int kSocialUserDataMessage = 1007;
constexpr int kUploadAccepted = 0;
// Counts as success like kUploadAccepted, so repeating an upload that already went through ends
// the retries.
constexpr int kUploadAlreadyDone = 63;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// False also while there is no PlayerDataAccess.
bool HasLoadedSave() {
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    return player && player->HasLoadedSave();
}

} // namespace

std::string UserDataManager::DeviceUniqueIdentifier() { return DeviceLink::DeviceId(); }

// ---- account operations

void UserDataManager::Init() {
    UserDataStore::Init();
    // Each handler is removed before it is added, so a repeated Init leaves one registration and
    // an event is not handled twice.
    KeepAccountUtils::loginDataAct.Remove(this, &UserDataManager::OnLoginData);
    KeepAccountUtils::loginDataAct.Add(this, &UserDataManager::OnLoginData);
    KeepAccountUtils::conflictDataAct.Remove(this, &UserDataManager::OnConflictData);
    KeepAccountUtils::conflictDataAct.Add(this, &UserDataManager::OnConflictData);
    KeepAccountUtils::BindAct.Remove(this, &UserDataManager::OnBindStatus);
    KeepAccountUtils::BindAct.Add(this, &UserDataManager::OnBindStatus);
    KeepAccountUtils::UploadAllDataAct.Remove(this, &UserDataManager::OnUploadAllData);
    KeepAccountUtils::UploadAllDataAct.Add(this, &UserDataManager::OnUploadAllData);
}

// The events are static members of KeepAccountUtils and outlive this object, so its handlers have
// to go before it does.
UserDataManager::~UserDataManager() {
    KeepAccountUtils::loginDataAct.Remove(this, &UserDataManager::OnLoginData);
    KeepAccountUtils::conflictDataAct.Remove(this, &UserDataManager::OnConflictData);
    KeepAccountUtils::BindAct.Remove(this, &UserDataManager::OnBindStatus);
    KeepAccountUtils::UploadAllDataAct.Remove(this, &UserDataManager::OnUploadAllData);
}

AccountLoginType UserDataManager::GetLastLoginType() const {
    return static_cast<AccountLoginType>(GetInt(kLastLoginTypeKey, 0, true, StoreCategory::Currencies));
}

// Written as text, while GetLastLoginType reads it back as a number with 0 as the default.
void UserDataManager::SetLastLoginType(AccountLoginType kind) {
    SetString(kLastLoginTypeKey, std::to_string(static_cast<int>(kind)), true, StoreCategory::Currencies);
}

// OnUploadReply sets this flag once the server has taken the upload; until then InitUserData
// starts the import again.
bool UserDataManager::IsUserDataInitialized() const {
    return engine::PlayerPrefs::GetInt(kInitUserDataFlagKey, 0) == 1;
}

void UserDataManager::SetPolicyAccepted(std::int32_t value) { engine::PlayerPrefs::SetInt(kPolicyFlagKey, value); }

bool UserDataManager::IsPolicyAccepted() const { return engine::PlayerPrefs::GetInt(kPolicyFlagKey, 0) == 1; }

// The library's data goes first, then the files, then the preferences, which include the upload
// and policy flags. remove_all takes the directory itself too and throws on failure, in which case
// the preferences stay.
void UserDataManager::DeleteAccount() {
    KeepAccountUtils::Instance()->DeleteUserData();
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    engine::PlayerPrefs::DeleteAll();
}

void UserDataManager::UploadAllData() { KeepAccountUtils::Instance()->UploadAccountAllData(); }

// The loading window closes whatever the code is; the code only picks the text of the tip.
void UserDataManager::OnUploadAllData(const GameDataResponse& record) {
    UIMgr* windows = UIMgr::Instance();
    if (windows == nullptr) return;
    windows->Close("LoadingUI");
    const char* key = record.code == 0 ? "data_upload_toast" : "data_upload_failed_toast";
    windows->Open("GameTipsUI", LocalizationMgr::GetText(key));
}

void UserDataManager::OnConflictData(const GameDataResponse& record) {
    engine::Debug::Log(" ConflictDataRecv code:" + std::to_string(record.code));
}

void UserDataManager::OnBindStatus(const GameDataResponse& record) {
    engine::Debug::Log(" EventBindStatusAct code:" + std::to_string(record.code));
}

// ---- login flow

void UserDataManager::Login() { DeviceLogin(); }

void UserDataManager::DeviceLogin() {
    InitAccountLibrary(AccountLoginType::Device, DeviceUniqueIdentifier(), kDevicePlatformId);
}

void UserDataManager::InitAccountLibrary(AccountLoginType kind, const std::string& id, std::int32_t platformId) {
    KeepAccountUtils::Instance()->Init(static_cast<int>(kind), ServerUrls::GameId, id, platformId, 0,
                                       kAccountLibraryVersion, ServerUrls::GetApiBaseUrl());
}

// The flag is set only when the box really opened, so a later successful login hides just a box
// that came from here.
void UserDataManager::ShowLoginError() {
    if (NetErrorBox::Show([this] { RetryLogin(); })) {
        engine::Debug::Log(" LoginDataRecv Show Error Dialog");
        isLoginErrorShown = true;
    }
}

void UserDataManager::OnLoginData(const GameDataResponse& result) {
    engine::Debug::Log(" LoginDataRecv code:" + std::to_string(result.code));
    CommitHeld(); // a login again reloads the account map from the library
    // A login without identity data is treated as failed even with code 0, because the user id and
    // token come from that data.
    if (result.code != 0 || result.data.empty()) {
        ShowLoginError();
        return;
    }
    if (KeepAccountUtils::lastLoginRestored) TellRestoredFromBackup();
    const bool emptyAccount = IsBlank(result.gameData) || result.gameData == "{}";
    // An empty account on a device already linked to a user means lost data, not a new player.
    // This has to run before the next check: a successful recovery sets fillAccount, which keeps
    // isFirstRun from being set.
    if (emptyAccount && !fillAccount && DeviceLink::LinkedUserId() != 0) RecoverLostAccount();
    if (emptyAccount && !fillAccount && !HasLoadedSave()) isFirstRun = true;
    // The account already has data, and that data wins over a waiting import.
    if (!emptyAccount && fillAccount) DropImport();
    // A new player's first values (its defaults and whatever the start writes) land in one
    // transaction: a start cut off before it leaves the account empty, and the next start
    // makes the new player again instead of loading half of one.
    const bool newPlayer = isFirstRun;
    if (newPlayer) HoldWrites();
    const bool loaded = LoadServerData(result.gameData, result.data);
    // Runs before the result is looked at, so a failed load does not leave the writes held.
    if (newPlayer) CommitNewPlayer();
    if (!loaded) {
        isFirstRun = false;
        ShowLoginError();
        return;
    }
    if (isLoginErrorShown) {
        engine::Debug::Log(" LoginDataRecv Hide Error Dialog");
        NetErrorBox::Hide();
        isLoginErrorShown = false;
    }
    // Stored only after the data has loaded; a failed login leaves the remembered type as it was.
    SetLastLoginType(pendingLoginType);
    pendingLoginType = AccountLoginType::None;
}

void UserDataManager::CommitNewPlayer() {
    if (PlayerDataAccess* player = PlayerDataAccess::Get()) player->StoreMarked(); // its records are written now, held
    CommitHeld();
}

// Fills a separate map and moves it into userData only when the whole text has parsed, so damaged
// JSON leaves the previous map in place. Blank text is valid and gives an empty map.
bool UserDataManager::LoadServerData(const std::string& gameData, const std::string& identity) {
    isAccountDataReceived = true;
    AccountMap loaded;
    if (!IsBlank(gameData)) {
        engine::Result<engine::Json> parsed = engine::ParseJson(gameData);
        if (!parsed) {
            engine::Debug::LogError("[UserDataManager][JsonConvertToDictionary] json转换失败 : " + parsed.Error());
            return false;
        }
        if (!parsed.Value().is_object()) {
            engine::Debug::LogError("[UserDataManager][JsonConvertToDictionary] json转换失败 : not an object");
            return false;
        }
        for (auto& [key, value] : parsed.Value().items()) loaded.Set(key, std::move(value));
    }
    userData = std::move(loaded);
    isSynced = true;
    // Remembered because fillAccount is cleared before the upload is decided.
    const bool imported = fillAccount;
    if (fillAccount) {
        fillAccount = false;
        // The copy comes after userData is replaced, which would wipe it, and before
        // OnUserDataLoaded, so the game starts from the imported values.
        CopyPlayerIntoStore();
    }
    OnUserDataLoaded();
    // Has to come before the upload, since ResendUserData takes the id and token from the player.
    // A bad identity is not reported to the caller and does not fail the load.
    SetUserIdentity(identity);
    if (imported && uploadAfterLogin) {
        uploadAfterLogin = false;
        ResendUserData();
    }
    return true;
}

void UserDataManager::OnUserDataLoaded() {
    // The game data is set up first, so the listeners of UserDataReady run after it.
    if (initGameData) initGameData();
    UserDataReady.Raise(true);
}

void UserDataManager::SetUserIdentity(const std::string& identity) {
    engine::Result<engine::Json> parsed = engine::ParseJson(identity);
    if (!parsed || !parsed.Value().is_object()) return;
    const engine::Json& object = parsed.Value();
    const engine::Json* userId = engine::FindMember(object, "userId");
    if (userId == nullptr) {
        engine::Debug::LogError("[UserDataManager] id Not Exist");
        return;
    }
    const std::string idText = ValueText(*userId);
    engine::Debug::Log(" SetUserId userId = " + idText);
    std::int32_t id = 0;
    // The id has to fit a 32-bit integer; other text ends here, before the device is linked.
    if (!engine::TryParseInt(idText, id)) {
        engine::Debug::LogError("[UserDataManager] id is not a number");
        return;
    }
    // Linked even when no player exists yet. OnLoginData checks for a linked user to recognise an
    // account that lost its data.
    DeviceLink::LinkUser(id);
    PlayerDataAccess* player = PlayerDataAccess::Get();
    if (player == nullptr) return;
    const engine::Json* token = engine::FindMember(object, "token");
    // A missing token becomes an empty string and the id is still set.
    player->SetIdentity(id, token ? ValueText(*token) : std::string());
}

void UserDataManager::RetryLogin() { DeviceLogin(); }

// ---- first-run fill and upload

void UserDataManager::InitUserData() {
    // The import repeats at each call until the server has accepted an upload, and does nothing
    // without a player model.
    const bool initialised = IsUserDataInitialized();
    engine::Debug::Log("InitUserData initFlag = " + BoolText(initialised));
    if (initialised) return;
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    if (player == nullptr || player->PlayerModel() == nullptr) return;
    engine::Debug::Log("InitUserData userId = " + std::to_string(player->UserId()));
    // Set only around this copy; the second copy, made at the login, runs with the flag off.
    isInitialFill = true;
    CopyPlayerIntoStore();
    isInitialFill = false;
    // The imported player goes into the account at the login, without waiting for the server;
    // the upload follows the login, which gives the account's id and token.
    fillAccount = true;
    uploadAfterLogin = true;
    // Comes last, because OnLoginData and LoadServerData read both flags when the answer arrives.
    // The login replaces the account map, which is why the player is copied again there.
    DeviceLogin();
}

// The event is raised only when the player reports that the copy was made.
void UserDataManager::CopyPlayerIntoStore() {
    PlayerDataAccess* player = PlayerDataAccess::Get();
    if (player == nullptr || !player->CopyIntoStore()) return;
    PlayerCopiedIntoStore.Raise();
}

// Both flags are cleared together; a leftover uploadAfterLogin would send data with a later import
// that did not ask for it.
void UserDataManager::DropImport() {
    fillAccount = false;
    uploadAfterLogin = false;
    if (PlayerDataAccess* player = PlayerDataAccess::Get()) player->ResetModel();
}

void UserDataManager::RecoverLostAccount() {
    engine::Debug::LogError(
        "UserDataManager: the account's saved data could not be read; recovering what the device holds");
    // On success LoadServerData writes the recovered player into the empty account. On failure the
    // login goes on with the empty account, and the message is shown in both cases.
    fillAccount = RecoverPlayer();
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GameHintOneBtnUI", LocalizationMgr::GetText("save_lost_tips"));
}

void UserDataManager::TellRestoredFromBackup() {
    engine::Debug::LogError("UserDataManager: the account's saved data was damaged and came back from a backup");
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GameHintOneBtnUI", LocalizationMgr::GetText("save_lost_tips"));
}

bool UserDataManager::RecoverPlayer() {
    PlayerDataAccess* player = PlayerDataAccess::Get();
    return player && player->RecoverPlayer();
}

// Sends the whole account map as encrypted Base64 text. Without a loaded map there is nothing to
// send, and a failed encryption offers the same retry as a failed request.
void UserDataManager::UploadUserData(const std::string& userId, const std::string& token) {
    if (!userData) return;
    engine::Result<std::string> body = DesTextCipher::EncryptToBase64(engine::WriteJson(ToJsonObject(*userData)));
    if (!body) {
        engine::Debug::LogError("InitUserData: " + body.Error());
        ShowUploadRetry();
        return;
    }
    const std::string url =
        ServerUrls::GetApiBaseUrl() + NetWorkManager::Instance()->GetApiByMessageId(kInitUserDataMessage);
    // The handlers keep a plain pointer to this object, so it has to live until the request has
    // ended.
    StartUploadRoutine(
        url, userId, token, std::move(body).Value(),
        [this](const std::string& reply, bool flag) { OnUploadReply(reply, flag); },
        [this](const std::string& error, bool flag) { OnUploadFailed(error, flag); });
}

void UserDataManager::StartUploadRoutine(std::string url, std::string userId, std::string userToken,
                                         std::string msgContent, ReplyHandler succesHandler,
                                         ReplyHandler errorHandler) {
    engine::Routine routine = UploadRoutine(std::move(url), std::move(userId), std::move(userToken),
                                            std::move(msgContent), std::move(succesHandler), std::move(errorHandler));
    GameHost::StartRoutine(std::move(routine));
}

// The strings are taken by value because the coroutine goes on after its caller has returned;
// references to the caller's strings would be dangling after the wait.
engine::Routine UserDataManager::UploadRoutine(std::string url, std::string userId, std::string userToken,
                                               std::string msgContent, ReplyHandler succesHandler,
                                               ReplyHandler errorHandler) {
    const std::string deviceId = DeviceUniqueIdentifier();
    engine::Debug::Log("url = " + url);
    engine::Debug::Log("userId = " + userId);
    // The content and the device id are masked in the log, and the token is not logged at all;
    // keep it so when adding output here.
    engine::Debug::Log("msgContent = " + LogMask::Secret(msgContent));
    engine::Debug::Log("deviceIdStr = " + LogMask::Secret(deviceId));
    auto request = engine::WebRequest::Post(url, msgContent);
    request->SetRequestHeader("gameid", std::to_string(ServerUrls::GameId));
    request->SetRequestHeader("userid", userId);
    request->SetRequestHeader("token", userToken);
    request->SetRequestHeader("deviceId", deviceId);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Accept", "application/json");
    request->SetTimeout(kUploadTimeout);
    request->SetMaxReplyBytes(NetWorkManager::kMaxReplyBytes);
    co_await request->SendWebRequest();
    // Exactly one of the two handlers is called for a request: the error handler with false, or
    // the success handler with true.
    if (!request->isDone() || !request->error().empty()) {
        errorHandler(request->error(), false);
        co_return;
    }
    const std::string& reply = request->downloadHandler().text();
    engine::Debug::LogWarning("<color=red>[NetWork] Recieve MessageId: </color>" + LogMask::Excerpt(reply));
    succesHandler(reply, true);
}

void UserDataManager::OnUploadReply(const std::string& reply, bool flag) {
    // The success path only means that a reply came in; whether the server took the data is
    // decided by the code in it.
    engine::Debug::Log("RequestPlayerDataSync_CallBack_Success:" + LogMask::Excerpt(reply));
    // kUploadAccepted is 0, so a reply without a code must not pass for an accepted one. It is
    // handled like text that does not parse.
    const std::optional<InitUserDataRes> result =
        reply.find("code") == std::string::npos ? std::nullopt : JsonRecord::Parse<InitUserDataRes>(reply);
    // Codes 0 and 63 set the flag that stops further imports; another code, such as 5, leads to
    // the retry box.
    if (result && (result->code == kUploadAccepted || result->code == kUploadAlreadyDone)) {
        engine::PlayerPrefs::SetInt(kInitUserDataFlagKey, 1);
        return;
    }
    if (!result) engine::Debug::Log("RequestPlayerDataSync_CallBack_Success: error");
    ShowUploadRetry();
}

void UserDataManager::OnUploadFailed(const std::string& error, bool flag) {
    engine::Debug::Log("RequestPlayerDataSync_CallBack_Failed:" + error);
    ShowUploadRetry();
}

// There is no timed retry: the upload is repeated only through the callback of the box.
void UserDataManager::ShowUploadRetry() {
    NetErrorBox::Show([this] { RetryUpload(); });
}

void UserDataManager::RetryUpload() { ResendUserData(); }

// Reads the id and token again, so a retry uses the current identity and the current map, not
// those of the failed attempt.
void UserDataManager::ResendUserData() {
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    if (player && player->PlayerModel()) UploadUserData(std::to_string(player->UserId()), player->Token());
}

// ---- social login and query

void UserDataManager::SocialLogin(AccountLoginType kind, const std::string& id, const std::string& info) {
    // While checkSocialData is set this only asks the server about the id and does not log in.
    // Once the query has succeeded the flag is off, and the next call goes straight to the account
    // library.
    socialId = id;
    socialInfo = info;
    // Kept until OnLoginData has loaded the account and stores it as the last login type.
    pendingLoginType = kind;
    if (checkSocialData)
        RequestSocialUserData(kind, id);
    else
        InitAccountLibrary(kind, id, kDevicePlatformId);
}

void UserDataManager::RequestSocialUserData(AccountLoginType kind, const std::string& id) {
    NetWorkManager* client = NetWorkManager::Instance();
    std::shared_ptr<NetMessageData> record = NetMessageDataPool::Instance().Get();
    record->messageId = kSocialUserDataMessage;
    record->onSuccess = [this](const std::string& reply, bool flag) { OnSocialUserData(reply, flag); };
    record->onFail = [this](const std::string& error, bool flag) { OnSocialUserDataFailed(error, flag); };
    record->onNoNetwork = nullptr;
    // The query runs quietly, without network check, error hint or connecting display, so a
    // failure shows only in the log.
    record->checkNetwork = false;
    record->showErrorHint = false;
    record->showConnecting = false;
    record->uuid = client->GetGuid(false);
    record->jsonBody = JsonRecord::Write(GetSocialUserDataReq{static_cast<std::int32_t>(kind), id});
    client->Send(record);
}

void UserDataManager::OnSocialUserData(const std::string& reply, bool flag) {
    engine::Debug::Log("RequestGetUserSocialData_CallBack_Success content:" + LogMask::Excerpt(reply));
    const std::optional<GetSocialUserDataRes> result = JsonRecord::Parse<GetSocialUserDataRes>(reply);
    // A bad reply leaves checkSocialData set, so the next social login asks again.
    if (!result || result->code != 0) return;
    checkSocialData = false;
    // The user id is compared as text; "0" opens no choice window.
    if (result->data.userId != "0") ShowUserDataChoice(result->data);
}

// Changes no state, so the next SocialLogin repeats the query.
void UserDataManager::OnSocialUserDataFailed(const std::string& error, bool flag) {
    engine::Debug::Log("RequestGetUserSocialData_CallBack_Failed content:" + error);
}

void UserDataManager::ShowUserDataChoice(const GetSocialUserData& data) {
    engine::Debug::Log("ShowUserDataChoiceUi socialData = " + data.userId);
    // Without a UIMgr the choice is not shown, and it is not kept for later.
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("AccountDataChoiceUI", data);
}

} // namespace Game
