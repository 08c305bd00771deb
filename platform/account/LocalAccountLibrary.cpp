#include "platform/account/LocalAccountLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Crypto.h"
#include "engine/text/Json.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::int32_t kLoadOperation = -1;
constexpr std::int32_t kStoreOperation = 32760;
constexpr std::size_t kTokenBytes = 16;
constexpr std::size_t kSceneBytes = 5;
constexpr const char* kServerLoginPath = "user/scoialLogin";
// The game server binds a login identity to the device of its first login: that login's answer
// gives a secret ("deviceSecret"), which every later login sends ("devicesecret").
constexpr const char* kSecretHeader = "devicesecret";
constexpr const char* kSecretMember = "deviceSecret";
constexpr int kServerLoginTimeout = 10;
constexpr double kBackupIntervalSeconds = 180.0;

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string GameDataText(std::int32_t eventId, std::int32_t code, std::string data, std::string message,
                         std::string gameData = "") {
    engine::Json record = engine::Json::object();
    record["eventId"] = eventId;
    record["code"] = code;
    record["data"] = std::move(data);
    record["message"] = std::move(message);
    record["gameData"] = std::move(gameData);
    record["social"] = "";
    return engine::WriteJson(record);
}

std::string RandomHex(std::size_t bytes) {
    auto random = engine::crypto::RandomBytes(bytes);
    return random ? engine::crypto::ToHex(random.Value()) : std::string(bytes * 2, '0');
}

bool StringArray(const engine::Json& value, std::size_t count) {
    return value.is_array() && value.size() >= count &&
           std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const engine::Json& item) { return item.is_string(); });
}

} // namespace

LocalAccountLibrary::LocalAccountLibrary() = default;

LocalAccountLibrary::~LocalAccountLibrary() {
    httpTasks_.clear();
    for (char* text : outstanding_) delete[] text;
}

AccountStore& LocalAccountLibrary::store() {
    if (!store_) store_ = std::make_unique<AccountStore>(engine::Application::persistentDataPath());
    return *store_;
}

std::optional<std::int64_t> LocalAccountLibrary::loggedInUserId() { return store().LoggedIn(); }

void LocalAccountLibrary::Record(std::string function, std::vector<std::string> arguments) {
    if (!recordCalls_) return;
    calls_.push_back(AccountCall{std::move(function), std::move(arguments)});
}

char* LocalAccountLibrary::Give(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    outstanding_.insert(copy);
    return copy;
}

void LocalAccountLibrary::freeAllocBuffer(void* text) {
    auto found = outstanding_.find(static_cast<char*>(text));
    if (found == outstanding_.end()) return;
    delete[] * found;
    outstanding_.erase(found);
}

void LocalAccountLibrary::Queue(std::string_view function, std::string text) {
    events_.push_back(PendingEvent{engine::Time::frameCount() + script_.DelayOf(function), std::move(text)});
}

void LocalAccountLibrary::QueueResult(std::string_view function, std::int32_t eventId, std::int32_t code,
                                      std::string data, std::string message) {
    Queue(function, GameDataText(eventId, code, std::move(data), std::move(message)));
}

void LocalAccountLibrary::RaiseEvent(std::int32_t eventId, std::int32_t code, std::string data, std::string message) {
    QueueResult("RaiseEvent", eventId, code, std::move(data), std::move(message));
}

char* LocalAccountLibrary::getEvent() {
    const int frame = engine::Time::frameCount();
    auto ready = std::find_if(events_.begin(), events_.end(),
                              [frame](const PendingEvent& event) { return event.dueFrame <= frame; });
    if (ready == events_.end()) return Give("{\"eventId\":0}");
    std::string text = std::move(ready->text);
    events_.erase(ready);
    return Give(text);
}

std::string LocalAccountLibrary::ValuesText(std::int64_t userId) {
    engine::Json values = engine::Json::object();
    for (auto& [key, value] : store().Values(userId)) values[key] = value;
    return engine::WriteJson(values);
}

// Login

bool LocalAccountLibrary::init(std::int32_t loginKind, const char* dataFolder, std::int64_t gameId, const char* id,
                               std::int32_t platformId, std::int32_t zero, std::int32_t version,
                               const char* apiBaseUrl) {
    Record("init", {Number(loginKind), Text(dataFolder), Number(gameId), Text(id), Number(platformId), Number(zero),
                    Number(version), Text(apiBaseUrl)});
    if (auto failure = script_.TakeFailure("init")) {
        QueueResult("init", kLoginEvent, failure->code, "", failure->message);
        return false;
    }
    const std::string identity = Text(id);
    if (identity.empty()) {
        QueueResult("init", kLoginEvent, kAccountInvalidArgument, "", "Empty login id");
        return false;
    }
    if (Text(apiBaseUrl).empty())
        LogInOnDevice(loginKind, identity);
    else
        LogInAtServer(loginKind, gameId, identity, Text(apiBaseUrl));
    return true;
}

void LocalAccountLibrary::LogInOnDevice(std::int32_t loginKind, const std::string& identity) {
    auto& accounts = store();
    const std::int64_t userId = accounts.FindAccount(loginKind, identity).value_or(0);
    EmitLogin("init", userId != 0 ? userId : accounts.CreateAccount(loginKind, identity), RandomHex(kTokenBytes));
}

// The game server at the API base keeps the accounts and issues the token; when it cannot be
// reached the login is made on this device (offline play).
void LocalAccountLibrary::LogInAtServer(std::int32_t loginKind, std::int64_t gameId, const std::string& identity,
                                        const std::string& apiBaseUrl) {
    const engine::Json body = {{"regType", loginKind}, {"socialId", identity}, {"name", ""}, {"icon", 0}};
    auto request = engine::WebRequest::Post(apiBaseUrl + kServerLoginPath, engine::WriteJson(body));
    request->SetRequestHeader("gameid", Number(gameId));
    request->SetRequestHeader("Content-type", "application/json; charset=utf-8");
    if (const std::optional<std::string> secret = ServerSecret(loginKind, identity))
        request->SetRequestHeader(kSecretHeader, *secret);
    request->SetTimeout(kServerLoginTimeout);
    auto operation = request->SendWebRequest();
    httpTasks_.push_back(operation);
    operation->AddCompleted([this, loginKind, identity](engine::AsyncOperation& done) {
        OnServerLogin(loginKind, identity, *static_cast<engine::WebRequestAsyncOperation&>(done).webRequest);
        std::erase_if(httpTasks_, [&done](const auto& task) { return task.get() == &done; });
    });
}

std::string LocalAccountLibrary::SecretKey(std::int32_t loginKind, const std::string& identity) {
    return "serverSecret:" + Number(loginKind) + ":" + identity;
}

std::optional<std::string> LocalAccountLibrary::ServerSecret(std::int32_t loginKind, const std::string& identity) {
    const std::optional<std::int64_t> userId = store().FindAccount(loginKind, identity);
    return userId ? store().UserDefined(*userId, SecretKey(loginKind, identity)) : std::nullopt;
}

void LocalAccountLibrary::OnServerLogin(std::int32_t loginKind, const std::string& identity,
                                        const engine::WebRequest& reply) {
    if (reply.result() != engine::WebRequestResult::Success) {
        engine::Debug::LogWarning("account library: no game server (" + reply.error() + "), logging in on this device");
        LogInOnDevice(loginKind, identity);
        return;
    }
    const engine::Result<engine::Json> parsed = engine::ParseJson(reply.downloadHandler().text());
    const engine::Json* code = parsed ? engine::FindMember(parsed.Value(), "code") : nullptr;
    const engine::Json* data = parsed ? engine::FindMember(parsed.Value(), "data") : nullptr;
    const engine::Json* userId = data ? engine::FindMember(*data, "userId") : nullptr;
    const engine::Json* token = data ? engine::FindMember(*data, "token") : nullptr;
    if (!code || !code->is_number_integer() || *code != 0 || !userId || !userId->is_number_integer() || !token ||
        !token->is_string()) {
        const bool coded = code && code->is_number_integer() && *code != 0;
        QueueResult("init", kLoginEvent, coded ? code->get<std::int32_t>() : kAccountFailed, "",
                    "Game server refused the login");
        return;
    }
    store().AdoptAccount(loginKind, identity, userId->get<std::int64_t>());
    if (const engine::Json* secret = engine::FindMember(*data, kSecretMember); secret && secret->is_string())
        store().PutUserDefined(userId->get<std::int64_t>(), SecretKey(loginKind, identity), secret->get<std::string>());
    engine::Debug::Log("account library: logged in at the game server as user " + Number(userId->get<std::int64_t>()));
    EmitLogin("init", userId->get<std::int64_t>(), token->get<std::string>());
}

void LocalAccountLibrary::EmitLogin(std::string_view function, std::int64_t userId,
                                    std::optional<std::string> newToken) {
    auto& accounts = store();
    if (newToken) accounts.SetSession(userId, RandomHex(kSceneBytes), *newToken);
    accounts.SetLoggedIn(userId);
    const bool restored = !accounts.restoredFrom().empty() && !restoreReported_;
    restoreReported_ = restoreReported_ || restored;
    QueueResult(function, kLoginEvent, kAccountOk, ValuesText(userId), restored ? kAccountRestoredMessage : "");
}

void LocalAccountLibrary::BackUpWhenDue() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (lastBackupRealtime_ >= 0.0 && now - lastBackupRealtime_ < kBackupIntervalSeconds) return;
    if (store().BackUp()) lastBackupRealtime_ = now;
}

// The login event again for the logged-in account.
void LocalAccountLibrary::LogInAgain(std::string_view function, bool newSession) {
    Record(std::string(function), {});
    if (!QueueIfFailed(function, kLoginEvent)) return;
    EmitLogin(function, *store().LoggedIn(), newSession ? std::optional(RandomHex(kTokenBytes)) : std::nullopt);
}

void LocalAccountLibrary::loginGameBySelf() { LogInAgain("loginGameBySelf", true); }

void LocalAccountLibrary::checkLogin() { LogInAgain("checkLogin", false); }

char* LocalAccountLibrary::getGameConstData() {
    Record("getGameConstData", {});
    engine::Json record = engine::Json::object();
    record["eventId"] = 0;
    auto userId = store().LoggedIn();
    auto account = userId ? store().Account(*userId) : std::nullopt;
    record["userId"] = account ? Number(account->userId) : "0";
    record["sceneId"] = account ? account->sceneId : "";
    record["token"] = account ? account->token : "";
    return Give(engine::WriteJson(record));
}

// Binding

// A conflict (the identity belongs to another account) raises the conflict event with that
// account's data before the bind event.
bool LocalAccountLibrary::Bind(std::string_view function, std::optional<std::int64_t> userId, std::int32_t loginKind,
                               const std::string& externalId) {
    if (auto failure = script_.TakeFailure(function)) {
        QueueResult(function, kBindEvent, failure->code, "", failure->message);
        return false;
    }
    if (!userId || externalId.empty()) {
        QueueResult(function, kBindEvent, userId ? kAccountInvalidArgument : kAccountNotLoggedIn);
        return false;
    }
    auto& accounts = store();
    auto owner = accounts.FindAccount(loginKind, externalId);
    if (owner && *owner != *userId) {
        QueueResult(function, kConflictEvent, kAccountConflict, ValuesText(*owner), "Account already bound");
        QueueResult(function, kBindEvent, kAccountConflict, "", "Account already bound");
        return false;
    }
    accounts.LinkIdentity(loginKind, externalId, *userId);
    QueueResult(function, kBindEvent, kAccountOk);
    return true;
}

bool LocalAccountLibrary::bindAccount(const char* socialId, std::int32_t loginKind) {
    Record("bindAccount", {Text(socialId), Number(loginKind)});
    return Bind("bindAccount", store().LoggedIn(), loginKind, Text(socialId));
}

bool LocalAccountLibrary::bindAccountByMulti(const char* socialId, std::int32_t loginKind) {
    Record("bindAccountByMulti", {Text(socialId), Number(loginKind)});
    return Bind("bindAccountByMulti", store().LoggedIn(), loginKind, Text(socialId));
}

bool LocalAccountLibrary::bindAccountDirect(std::int32_t loginKind, const char* dataFolder, std::int64_t gameId,
                                            const char* deviceId, std::int32_t platformId, std::int32_t zero,
                                            std::int32_t version, const char* apiBaseUrl, const char* idToBind,
                                            std::int32_t bindKind) {
    Record("bindAccountDirect",
           {Number(loginKind), Text(dataFolder), Number(gameId), Text(deviceId), Number(platformId), Number(zero),
            Number(version), Text(apiBaseUrl), Text(idToBind), Number(bindKind)});
    return Bind("bindAccountDirect", store().FindAccount(loginKind, Text(deviceId)), bindKind, Text(idToBind));
}

// Checks shared by the calls that answer through an event.

bool LocalAccountLibrary::QueueIfFailed(std::string_view function, std::int32_t eventId, bool needsLogin) {
    if (auto failure = script_.TakeFailure(function)) {
        QueueResult(function, eventId, failure->code, "", failure->message);
        return false;
    }
    if (needsLogin && !store().LoggedIn()) {
        QueueResult(function, eventId, kAccountNotLoggedIn, "", "Not logged in");
        return false;
    }
    return true;
}

std::optional<AccountFailure> LocalAccountLibrary::FailureOfKeyedCall(std::string_view function) {
    if (auto failure = script_.TakeFailure(function)) return failure;
    if (!store().LoggedIn()) return AccountFailure{kAccountNotLoggedIn, "Not logged in"};
    return std::nullopt;
}

// Key/value data of the logged-in account

char* LocalAccountLibrary::doOfflineOperationByKey(const char* key, const char* value) {
    Record("doOfflineOperationByKey", {Text(key), Text(value)});
    if (auto failure = FailureOfKeyedCall("doOfflineOperationByKey")) {
        return Give(GameDataText(0, failure->code, "", failure->message));
    }
    if (Text(key).empty()) return Give(GameDataText(0, kAccountInvalidArgument, "", "Empty key"));
    if (!store().PutValue(*store().LoggedIn(), Text(key), Text(value)))
        return Give(GameDataText(0, kAccountFailed, "", "Value not stored"));
    BackUpWhenDue();
    return Give(GameDataText(0, kAccountOk, "", ""));
}

char* LocalAccountLibrary::doOfflineOperationByList(const char* keys, const char* values, std::int32_t count) {
    Record("doOfflineOperationByList", {Text(keys), Text(values), Number(count)});
    if (auto failure = FailureOfKeyedCall("doOfflineOperationByList")) {
        return Give(GameDataText(0, failure->code, "", failure->message));
    }
    const std::int32_t code = StoreValues(*store().LoggedIn(), keys, values, count);
    if (code == kAccountOk) BackUpWhenDue();
    return Give(GameDataText(0, code, "", ""));
}

// `keys` and `values` are JSON arrays of texts; their first `count` pairs are stored in one
// transaction, all or none.
std::int32_t LocalAccountLibrary::StoreValues(std::int64_t userId, const char* keys, const char* values,
                                              std::int32_t count) {
    auto keyList = engine::ParseJson(Text(keys));
    auto valueList = engine::ParseJson(Text(values));
    if (count < 0 || !keyList || !valueList) return kAccountInvalidArgument;
    const auto size = static_cast<std::size_t>(count);
    if (!StringArray(keyList.Value(), size) || !StringArray(valueList.Value(), size)) return kAccountInvalidArgument;
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        pairs.emplace_back(engine::AsString(keyList.Value()[i]), engine::AsString(valueList.Value()[i]));
    return store().PutValues(userId, pairs) ? kAccountOk : kAccountFailed;
}

char* LocalAccountLibrary::doOfflineOperation(std::int32_t operation, std::uint8_t* buffer, std::int32_t length) {
    Record("doOfflineOperation", {Number(operation), Number(length)});
    if (auto failure = FailureOfKeyedCall("doOfflineOperation")) {
        return Give(GameDataText(0, failure->code, "", failure->message));
    }
    const std::int64_t userId = *store().LoggedIn();
    if (operation == kLoadOperation) return Give(GameDataText(0, kAccountOk, "", "", ValuesText(userId)));
    if (operation != kStoreOperation || !buffer || length < 0) {
        return Give(GameDataText(0, kAccountInvalidArgument, "", "Unknown operation"));
    }
    store().PutUserDefined(userId, "store",
                           std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length)));
    return Give(GameDataText(0, kAccountOk, "", ""));
}

char* LocalAccountLibrary::doOfflineOperationByPurchase(const char* productId, const char* receipt,
                                                        std::int32_t amount) {
    Record("doOfflineOperationByPurchase", {Text(productId), Number(amount)});
    if (auto failure = FailureOfKeyedCall("doOfflineOperationByPurchase")) {
        return Give(GameDataText(0, failure->code, "", failure->message));
    }
    engine::Json purchase = engine::Json::object();
    purchase["receipt"] = Text(receipt);
    purchase["amount"] = amount;
    store().PutUserDefined(*store().LoggedIn(), "purchase:" + Text(productId), engine::WriteJson(purchase));
    return Give(GameDataText(0, kAccountOk, "", ""));
}

std::int32_t LocalAccountLibrary::storeUserDefineData(const char* key, const char* value) {
    Record("storeUserDefineData", {Text(key), Text(value)});
    if (auto failure = FailureOfKeyedCall("storeUserDefineData")) return failure->code;
    if (Text(key).empty()) return kAccountInvalidArgument;
    store().PutUserDefined(*store().LoggedIn(), Text(key), Text(value));
    return kAccountOk;
}

// Account operations answered by events

void LocalAccountLibrary::uploadAllData() {
    Record("uploadAllData", {});
    if (QueueIfFailed("uploadAllData", kUploadAllDataEvent))
        QueueResult("uploadAllData", kUploadAllDataEvent, kAccountOk);
}

void LocalAccountLibrary::deleteUserData() {
    Record("deleteUserData", {});
    if (!QueueIfFailed("deleteUserData", kDeleteUserDataStatusEvent)) return;
    store().DeleteAccount(*store().LoggedIn());
    QueueResult("deleteUserData", kDeleteUserDataStatusEvent, kAccountOk);
}

void LocalAccountLibrary::resetGameData() {
    Record("resetGameData", {});
    if (!QueueIfFailed("resetGameData", kGameDataEvent)) return;
    store().ClearValues(*store().LoggedIn());
    QueueResult("resetGameData", kGameDataEvent, kAccountOk);
}

void LocalAccountLibrary::getLastAccount(const char* id, std::int32_t a, std::int32_t kind, std::int32_t b,
                                         const char* otherId, std::int32_t c, std::int32_t otherKind, std::int32_t d,
                                         std::int32_t e) {
    Record("getLastAccount", {Text(id), Number(a), Number(kind), Number(b), Text(otherId), Number(c), Number(otherKind),
                              Number(d), Number(e)});
    if (!QueueIfFailed("getLastAccount", kLastAccountEvent)) return;
    engine::Json last = engine::Json::object();
    last["userId"] = Number(*store().LoggedIn());
    QueueResult("getLastAccount", kLastAccountEvent, kAccountOk, engine::WriteJson(last));
}

void LocalAccountLibrary::removeAccount(const char* id, std::int32_t a, std::int32_t kind, std::int32_t b) {
    Record("removeAccount", {Text(id), Number(a), Number(kind), Number(b)});
    if (!QueueIfFailed("removeAccount", kRemoveAccountEvent, false)) return;
    const bool removed = store().UnlinkIdentity(kind, Text(id));
    QueueResult("removeAccount", kRemoveAccountEvent, removed ? kAccountOk : kAccountNotFound);
}

// The data of the account an identity logs into.
void LocalAccountLibrary::LookUpIdentity(std::string_view function, std::int32_t eventId, std::int32_t loginKind,
                                         const std::string& id) {
    if (!QueueIfFailed(function, eventId, false)) return;
    auto owner = store().FindAccount(loginKind, id);
    if (!owner) {
        QueueResult(function, eventId, kAccountNotFound);
        return;
    }
    QueueResult(function, eventId, kAccountOk, ValuesText(*owner), Number(*owner));
}

void LocalAccountLibrary::getDeviceAndSocialCoreData(const char* id, std::int32_t a, std::int32_t kind) {
    Record("getDeviceAndSocialCoreData", {Text(id), Number(a), Number(kind)});
    LookUpIdentity("getDeviceAndSocialCoreData", kDeviceAndSocialCoreDataEvent, kind, Text(id));
}

void LocalAccountLibrary::getGamecenterData(std::int32_t a, const char* id, std::int32_t b, std::int32_t kind) {
    Record("getGamecenterData", {Number(a), Text(id), Number(b), Number(kind)});
    LookUpIdentity("getGamecenterData", kGamecenterDataEvent, kind, Text(id));
}

// The message box has no messages on this machine.

void LocalAccountLibrary::getMessageReward(std::int64_t messageId, std::int32_t a) {
    Record("getMessageReward", {Number(messageId), Number(a)});
    if (QueueIfFailed("getMessageReward", kMessageRewardEvent))
        QueueResult("getMessageReward", kMessageRewardEvent, kAccountOk);
}

void LocalAccountLibrary::getMessageBox(std::int32_t a, std::int32_t b, std::int64_t c, std::int32_t d) {
    Record("getMessageBox", {Number(a), Number(b), Number(c), Number(d)});
    if (QueueIfFailed("getMessageBox", kMessageBoxEvent))
        QueueResult("getMessageBox", kMessageBoxEvent, kAccountOk, "[]");
}

void LocalAccountLibrary::setMessageStatus(std::int64_t messageId, std::uint8_t* buffer, std::int32_t length) {
    Record("setMessageStatus", {Number(messageId), Number(length)});
    if (QueueIfFailed("setMessageStatus", kMessageBoxStatusEvent)) {
        QueueResult("setMessageStatus", kMessageBoxStatusEvent, kAccountOk);
    }
}

// HTTP on the engine's web requests; the answer is event 1.

void LocalAccountLibrary::addHttpTask(const char* key, std::int32_t a, const char* url, const char* const* headers,
                                      const char* body, const char* b, std::int32_t c) {
    Record("addHttpTask", {Text(key), Number(a), Text(url), Text(body), Text(b), Number(c)});
    auto answer = [this, key = Text(key), url = Text(url)](std::int64_t status, std::string response) {
        engine::Json record = engine::Json::object();
        record["eventId"] = static_cast<std::int32_t>(kHttpEvent);
        record["retCode"] = static_cast<std::int32_t>(status);
        record["resp"] = std::move(response);
        record["url"] = url;
        record["key"] = key;
        Queue("addHttpTask", engine::WriteJson(record));
    };
    if (auto failure = script_.TakeFailure("addHttpTask")) {
        answer(failure->code, failure->message);
        return;
    }
    auto request =
        Text(body).empty() ? engine::WebRequest::Get(Text(url)) : engine::WebRequest::Post(Text(url), Text(body));
    try {
        for (auto header = headers; header && *header; ++header) {
            const std::string line = *header;
            const std::size_t colon = line.find(':');
            const std::size_t start = line.find_first_not_of(' ', colon == std::string::npos ? colon : colon + 1);
            request->SetRequestHeader(line.substr(0, colon), start == std::string::npos ? "" : line.substr(start));
        }
    } catch (const std::invalid_argument& error) {
        answer(0, error.what());
        return;
    }
    auto operation = request->SendWebRequest();
    httpTasks_.push_back(operation);
    operation->AddCompleted([this, answer](engine::AsyncOperation& done) {
        const auto& finished = *static_cast<engine::WebRequestAsyncOperation&>(done).webRequest;
        const bool answered = finished.responseCode() != 0;
        answer(finished.responseCode(), answered ? finished.downloadHandler().text() : finished.error());
        std::erase_if(httpTasks_, [&done](const auto& task) { return task.get() == &done; });
    });
}

} // namespace platform
