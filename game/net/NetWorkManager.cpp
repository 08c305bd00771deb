/*
 * Posts request records to the game server and steers what follows the reply. Send checks the
 * network where the record asks for it and starts SendRoutine, which builds the URL from the
 * message table and waits for the reply. The outcome then goes to the success callback, the retry
 * dialog or ReportFailure. The routine returns the record to the pool at its end unless the dialog
 * has taken it over, so a callback must not go on using the record after it returns. Awake fills
 * the message table that the sends depend on.
 */
#include "game/net/NetWorkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Base64.h"
#include "engine/text/DateTime.h"
#include "engine/text/Guid.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Rsa.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/LogMask.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/net/NetErrorBox.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/PlayerDataAccess.h"
#include "game/net/ServerUrls.h"
#include "game/net/UserDataManager.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kConnectingWindow = "NetConnectingUI";
constexpr const char* kHintWindow = "NetHintUI";

std::string NewGuidText() { return engine::Guid::NewGuid().ToString(); }

void OpenHint(const std::string& key, std::function<void()> onClick) {
    // Without a window manager, or if the opened window is of another type, nothing is shown and
    // onClick does not run.
    UIMgr* windows = UIMgr::Instance();
    if (windows == nullptr) return;
    if (auto* hint = dynamic_cast<UI::NetHintUI*>(windows->Open(kHintWindow)))
        hint->ShowMessage(LocalizationMgr::GetText(key), [onClick = std::move(onClick)] {
            if (onClick) onClick();
        });
}

} // namespace

NetWorkManager* NetWorkManager::Instance() {
    if (instance_) return instance_.get();
    // The found manager is returned without being stored here; the slot is filled by Awake.
    if (NetWorkManager* found = engine::FindObjectOfType<NetWorkManager>()) return found;
    engine::GameObject* holder = engine::GameObject::Create("NetWorkManager");
    return holder->AddComponent<NetWorkManager>();
}

void NetWorkManager::Awake() {
    // The first manager to wake keeps the slot and survives scene loads. A later one destroys its
    // own object and leaves before it fills a table.
    if (instance_ && instance_.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    FillApis();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void NetWorkManager::OnDestroy() {
    // Tested because a destroyed duplicate must not clear the slot of the live manager.
    if (instance_.get() == this) instance_ = nullptr;
}

void NetWorkManager::FillApis() {
    apis = {
        {100, "user/scoialLogin"},
        {101, "rank/selectKey "},
        {102, "user/updateInfo"},
        {103, "user/resetUserData"},
        {1000, "rank/addRank"},
        {1001, "rank/selectRankDay"},
        {1002, "user/queryRankData"},
        {1003, "config/messageBox"},
        {1004, "config/messageBox/messageBoxStatus"},
        {1005, "api/initUserData"},
        {1007, "fenbrask/user/getSocialUserData"},
        {kVerifyReceiptMessage, "store/verifyReceipt"},
    };
}

std::string NetWorkManager::GetApiByMessageId(int messageId) const {
    auto found = apis.find(messageId);
    return found == apis.end() ? std::string() : found->second;
}

std::string NetWorkManager::GetGuid(bool retry) {
    UserDataManager* store = UserDataManager::Instance();
    if (!retry) {
        const std::string uuid = NewGuidText();
        // One key serves all requests, so each new id replaces the one before and a retry gets the
        // latest.
        if (store) store->SetString(kGuidKey, uuid, true, StoreCategory::Currencies);
        engine::Debug::Log("GetGuid 新请求，新生成 guid:" + uuid);
        return uuid;
    }
    const std::string stored = store ? store->GetString(kGuidKey, "", true, StoreCategory::Currencies) : std::string();
    if (!stored.empty()) {
        engine::Debug::Log("GetGuid 来自重试，使用上次 guid:" + stored);
        return stored;
    }
    // A retry reaches this without a store or with nothing stored under the key; the id made here
    // is returned but not stored.
    const std::string uuid = NewGuidText();
    engine::Debug::Log("GetGuid 获取上一次的guid为空，新生成 guid:" + uuid);
    return uuid;
}

// Drops the dots, adds a zero for each part short of four and reads the digits as one number:
// "1.2.3" becomes "123", then 1230, and "1.2" becomes 1200. Empty or unparsable text gives
// 1000000.
std::int64_t NetWorkManager::GetCurrentVersionNum(const std::string& version) {
    constexpr std::int64_t kUnknown = 1000000;
    constexpr int kParts = 4;
    if (version.empty()) return kUnknown;
    std::string digits;
    const int parts = static_cast<int>(std::count(version.begin(), version.end(), '.')) + 1;
    std::copy_if(version.begin(), version.end(), std::back_inserter(digits), [](char c) { return c != '.'; });
    for (int missing = parts; missing < kParts; ++missing) digits += '0';
    std::int64_t number = 0;
    return engine::TryParseLong(digits, number) ? number : kUnknown;
}

std::optional<std::string> NetWorkManager::SignData(const std::string& privateKeyBase64, const std::string& text) {
    const engine::Result<engine::crypto::Bytes> key = engine::crypto::Base64Decode(privateKeyBase64);
    // A failed decode is passed on as the signature's result, so the one check below covers both
    // steps.
    const engine::Result<engine::crypto::Bytes> signature =
        key ? engine::crypto::RsaSha256Sign(key.Value(), engine::crypto::AsBytes(text)) : key;
    if (!signature) {
        engine::Debug::LogError("Error signing data: " + signature.Error());
        return std::nullopt;
    }
    return engine::crypto::Base64Encode(signature.Value());
}

void NetWorkManager::Send(const std::shared_ptr<NetMessageData>& record) {
    if (!record) return;
    // Being offline stops a request only when checkNetwork is set; the hint then gets onNoNetwork
    // as its click action. Otherwise the request is still sent and the lost connection comes back
    // as its failure.
    if (!GameUtils::IsNetworkReachable() && record->checkNetwork) {
        OpenHint("net_failed", record->onNoNetwork);
        return;
    }
    StartCoroutine(SendRoutine(record));
}

// Takes the record by value: the coroutine runs on after Send has returned and has to hold its own
// share.
engine::Routine NetWorkManager::SendRoutine(std::shared_ptr<NetMessageData> record) {
    bool release = true;
    UIMgr* windows = UIMgr::Instance();
    if (record->showConnecting && windows) windows->Open(kConnectingWindow);
    const std::string url = ServerUrls::GetApiBaseUrl() + GetApiByMessageId(record->messageId);
    engine::Debug::Log("<color=red>[NetWork] Send:</color>" + url + "\n" + LogMask::Secret(record->jsonBody));

    auto request = engine::WebRequest::Post(url, record->jsonBody);
    request->SetRequestHeader("gameid", std::to_string(ServerUrls::GameId));
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    // Without a player module the request still goes out, with user id 0 and an empty token.
    request->SetRequestHeader("userid", std::to_string(player ? player->UserId() : 0));
    request->SetRequestHeader("channel", "2");
    request->SetRequestHeader("svrversion", "1");
    request->SetRequestHeader("Content-type", "application/json; charset=utf-8");
    request->SetRequestHeader("timestamp", std::to_string(engine::DateTime::UtcNow().ToUnixTimeMilliseconds()));
    request->SetRequestHeader("uuid", record->uuid);
    // The login token proves the user id to the game server.
    request->SetRequestHeader("token", player ? player->Token() : std::string());
    // A timeout of 0 or less falls back to kDefaultTimeout.
    request->SetTimeout(record->timeout > 0 ? record->timeout : kDefaultTimeout);
    request->SetMaxReplyBytes(kMaxReplyBytes);
    co_await request->SendWebRequest();

    // The window manager is looked up again, as it may have gone during the wait. Closing depends
    // on closeConnecting alone, so a request can leave the window open for a following one to
    // close.
    if (record->closeConnecting && (windows = UIMgr::Instance())) windows->Close(kConnectingWindow);
    if (request->result() == engine::WebRequestResult::Success) {
        if (record->onSuccess) {
            engine::Debug::Log("<color=red>[NetWork] Recieve MessageId: </color>" + std::to_string(record->messageId) +
                               LogMask::Excerpt(request->downloadHandler().text()));
            record->onSuccess(request->downloadHandler().text(), record->callbackFlag);
        }
    } else if (record->showRetryDialog && ShowRetryDialog(record)) {
        // The dialog's buttons now decide: retry sends the same record again, cancel releases it.
        // Releasing it here as well would clear the body and let the pool hand the record out
        // while the retry still needs it.
        release = false;
    } else {
        // Also the fallback when a retry dialog was wanted but could not be shown.
        ReportFailure(*record, request->error(), request->responseCode());
    }
    // Comes after the callbacks, because the release clears fields of the record they belong to.
    if (release) NetMessageDataPool::Instance().Release(record);
}

bool NetWorkManager::ShowRetryDialog(const std::shared_ptr<NetMessageData>& record) {
    // Held as a Ref and tested on the click, since the dialog may be answered after this manager
    // has gone.
    engine::Ref<NetWorkManager> self = this;
    return NetErrorBox::Show(
        [self, record] {
            if (self) self->Send(record);
        },
        [record] {
            // The cancel action runs before the record returns to the pool. A cancelled retry does
            // not call onFail.
            if (record->onRetryCancel) record->onRetryCancel();
            NetMessageDataPool::Instance().Release(record);
        });
}

void NetWorkManager::ReportFailure(NetMessageData& record, const std::string& error, std::int64_t status) {
    // Leaves before the hint as well, so showErrorHint has an effect only on requests with an
    // onFail.
    if (!record.onFail) return;
    const std::string text = "消息发送失败\n\n<size=20><color=#595352>" + error + "</color></size>";
    engine::Debug::Log("<color=red>[NetWork] Error : MessageId </color>" + std::to_string(record.messageId) + ":" +
                       text);
    // Stored ahead of onFail, so the callback can read the raw error and status from the record;
    // its own argument is the marked-up message.
    record.errorText = error;
    record.responseCode = status;
    record.onFail(text, record.callbackFlag);
    if (record.showErrorHint) OpenHint("net_failed_tips", record.onErrorHintClick);
}

} // namespace Game
