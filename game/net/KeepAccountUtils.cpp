/*
 * Forwards account calls to the account library and turns its answers into records. Immediate
 * answers go through TakeResponse, which copies the library's text, hands the buffer back and
 * parses the copy. Queued answers are fetched by Update, one poll a frame: PollEvent reads the
 * event id and EventOf picks the static event to raise. Login events pass through OnLoginEvent,
 * which rebuilds the reply first. The instance, the library and the events are static, so they are
 * shared by the whole program.
 */
#include "game/net/KeepAccountUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "game/core/records/JsonRecord.h"
#include "game/core/utils/LogMask.h"
#include "game/net/EventResponse.h"
#include "game/net/GameConstData.h"
#include "game/net/HttpResponse.h"
#include "platform/account/LocalAccountLibrary.h"

namespace Game {

namespace {

// Extra zero bytes behind each copied text; at least one is needed as the terminator.
constexpr std::size_t kTextPadding = 10;
constexpr int kOfflineBufferSize = 2048;
constexpr int kLoadGameDataOperation = -1;
constexpr int kStoreOperation = 32760;
constexpr int kHttpEventId = 1;
constexpr int kLoginEventId = 3;

} // namespace

// Tries the cached reference, then a component already in the scene, and only then creates one, so
// an instance placed in a scene is reused rather than doubled.
KeepAccountUtils* KeepAccountUtils::Instance() {
    if (instance_) return instance_.get();
    if (KeepAccountUtils* found = engine::FindObjectOfType<KeepAccountUtils>()) {
        instance_ = found;
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create("KeepAccountUtils");
    KeepAccountUtils* created = holder->AddComponent<KeepAccountUtils>();
    instance_ = created;
    return created;
}

// Creates the local library on first use, so a replacement set before any call means the local one
// is never built. The returned reference is good only while library_ still holds that object.
platform::AccountLibrary& KeepAccountUtils::Library() {
    if (!library_) library_ = std::make_shared<platform::LocalAccountLibrary>();
    return *library_;
}

// Setting null makes the next Library() call build a new local library.
void KeepAccountUtils::SetLibrary(std::shared_ptr<platform::AccountLibrary> library) { library_ = std::move(library); }

void KeepAccountUtils::Awake() {
    // The first instance to get here becomes the shared one; a later one leaves it in place.
    if (!instance_) instance_ = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void KeepAccountUtils::OnDestroy() {
    // Only the shared instance clears the reference, so destroying a second one does not cut off
    // the first.
    if (instance_.get() == this) instance_ = nullptr;
}

void KeepAccountUtils::Update() { PollEvent(); }

LoginType KeepAccountUtils::getLastType(AccountLoginType kind) {
    const int value = static_cast<int>(kind);
    // Kinds from FaceBook to Phone are numbered one higher than the library's, so a value of 3 in
    // that range becomes 2, LOGIN_TYPE_GOOGLE_PLAY. A kind outside the range falls back to the
    // device login.
    if (value >= static_cast<int>(AccountLoginType::FaceBook) && value <= static_cast<int>(AccountLoginType::Phone))
        return static_cast<LoginType>(value - 1);
    return LoginType::LOGIN_TYPE_DEVICE;
}

std::vector<char> KeepAccountUtils::CText(const std::string& text) {
    // A text of 5 bytes gives a buffer of 15, the last ten zero. The library takes mutable char
    // pointers, so it gets this copy and not the caller's string. As a temporary in a call, the
    // buffer lives only until that call's statement ends.
    std::vector<char> buffer(text.size() + kTextPadding, '\0');
    std::copy(text.begin(), text.end(), buffer.begin());
    return buffer;
}

std::string KeepAccountUtils::TakeText(char* text) {
    // A null answer becomes an empty text, which fails to parse and so reaches callers of
    // TakeResponse as no record.
    if (text == nullptr) return {};
    std::string copy(text);
    // The copy must be made first, since the library's buffer may not be read after this.
    Library().freeAllocBuffer(text);
    return copy;
}

std::optional<GameDataResponse> KeepAccountUtils::TakeResponse(char* text) {
    return JsonRecord::Parse<GameDataResponse>(TakeText(text));
}

// loginKind goes to the library as given, without the getLastType mapping. The unused parameter is
// ignored and 0 is sent in its place.
bool KeepAccountUtils::Init(int loginKind, std::int64_t gameId, const std::string& id, int platformId, int unused,
                            int version, const std::string& apiBaseUrl) {
    const std::string& folder = engine::Application::persistentDataPath();
    // The id is logged only as its length, through LogMask::Secret.
    engine::Debug::Log("Server sdk init loginType " + std::to_string(loginKind) + " gameId " + std::to_string(gameId) +
                       " id " + LogMask::Secret(id) + " platform " + std::to_string(platformId) + " version " +
                       std::to_string(version) + " url " + apiBaseUrl);
    const bool result = Library().init(loginKind, CText(folder).data(), gameId, CText(id).data(), platformId, 0,
                                       version, CText(apiBaseUrl).data());
    engine::Debug::Log(std::string("Server sdk sdk ini return ") + (result ? "True" : "False"));
    return result;
}

void KeepAccountUtils::LoginGameBySelf() { Library().loginGameBySelf(); }

// Takes the same leading arguments as Init, with 0 again sent for the unused one, and adds the id
// to bind and its kind.
bool KeepAccountUtils::bindAccountDirect(int loginKind, std::int64_t gameId, const std::string& deviceId,
                                         int platformId, int unused, int version, const std::string& apiBaseUrl,
                                         const std::string& idToBind, int bindKind) {
    const std::string& folder = engine::Application::persistentDataPath();
    return Library().bindAccountDirect(loginKind, CText(folder).data(), gameId, CText(deviceId).data(), platformId, 0,
                                       version, CText(apiBaseUrl).data(), CText(idToBind).data(), bindKind);
}

bool KeepAccountUtils::BindData(const std::string& socialId, int loginKind) {
    return Library().bindAccount(socialId.c_str(), loginKind);
}

bool KeepAccountUtils::BindDataByMulti(const std::string& socialId, int loginKind) {
    return Library().bindAccountByMulti(socialId.c_str(), loginKind);
}

std::optional<GameDataResponse> KeepAccountUtils::DoOfflineOperation(int operation) {
    // The library gets a zeroed 2048-byte buffer together with its full size.
    std::vector<std::uint8_t> buffer(kOfflineBufferSize, 0);
    return TakeResponse(Library().doOfflineOperation(operation, buffer.data(), kOfflineBufferSize));
}

std::optional<GameDataResponse> KeepAccountUtils::LoadGameData() {
    engine::Debug::Log("Load ......................");
    // Loading has no input text, so ten zero bytes stand in for it and their count is passed as
    // the length.
    std::vector<std::uint8_t> buffer(kTextPadding, 0);
    return TakeResponse(
        Library().doOfflineOperation(kLoadGameDataOperation, buffer.data(), static_cast<int>(buffer.size())));
}

std::optional<GameDataResponse> KeepAccountUtils::DoStoreOperation(const std::string& text) {
    // The length passed on excludes the padding: a text of 100 bytes sits in a buffer of 110, but
    // the library is told 100.
    std::vector<std::uint8_t> buffer(text.size() + kTextPadding, 0);
    std::copy(text.begin(), text.end(), buffer.begin());
    return TakeResponse(Library().doOfflineOperation(kStoreOperation, buffer.data(), static_cast<int>(text.size())));
}

std::optional<GameDataResponse> KeepAccountUtils::DoOfflineOperationByKey(const std::string& key,
                                                                          const std::string& value) {
    return TakeResponse(Library().doOfflineOperationByKey(CText(key).data(), CText(value).data()));
}

std::optional<GameDataResponse> KeepAccountUtils::DoOfflineOperationByList(const std::string& keys,
                                                                           const std::string& values, int count) {
    return TakeResponse(Library().doOfflineOperationByList(CText(keys).data(), CText(values).data(), count));
}

void KeepAccountUtils::DoOfflineOperationByPurchase(const std::string& productId, const std::string& receipt,
                                                    int amount) {
    // The answer is dropped, but TakeText is still needed to hand the library's buffer back.
    TakeText(Library().doOfflineOperationByPurchase(CText(productId).data(), CText(receipt).data(), amount));
}

int KeepAccountUtils::StoreUserDefineData(const std::string& key, const std::string& value) {
    return Library().storeUserDefineData(CText(key).data(), CText(value).data());
}

void KeepAccountUtils::UploadAccountAllData() { Library().uploadAllData(); }
void KeepAccountUtils::DeleteUserData() { Library().deleteUserData(); }
void KeepAccountUtils::CheckLogin() { Library().checkLogin(); }
void KeepAccountUtils::ResetGameData() { Library().resetGameData(); }

void KeepAccountUtils::GetLastAccount(const std::string& id, int a, AccountLoginType kind, int b,
                                      const std::string& otherId, int c, AccountLoginType otherKind, int d, int e) {
    // Both kinds are mapped to the library's numbering by getLastType, unlike the plain int kinds
    // of Init and the bind calls.
    Library().getLastAccount(CText(id).data(), a, static_cast<int>(getLastType(kind)), b, CText(otherId).data(), c,
                             static_cast<int>(getLastType(otherKind)), d, e);
}

void KeepAccountUtils::RemoveAccount(const std::string& id, int a, AccountLoginType kind, int b) {
    Library().removeAccount(CText(id).data(), a, static_cast<int>(getLastType(kind)), b);
}

void KeepAccountUtils::GetDeviceAndSocialCoreData(const std::string& id, int a, AccountLoginType kind) {
    Library().getDeviceAndSocialCoreData(CText(id).data(), a, static_cast<int>(getLastType(kind)));
}

void KeepAccountUtils::GetGamecenterData(int a, const std::string& id, int b, AccountLoginType kind) {
    Library().getGamecenterData(a, CText(id).data(), b, static_cast<int>(getLastType(kind)));
}

// Maps event ids 2 to 14 to their static events. Id 1 is missing because PollEvent handles HTTP
// answers itself; any other id gives null and the event is dropped.
KeepAccountUtils::AccountEvent* KeepAccountUtils::EventOf(int eventId) {
    switch (eventId) {
    case 2:
        return &gameDataAct;
    case 3:
        return &loginDataAct;
    case 4:
        return &conflictDataAct;
    case 5:
        return &EventLastAccountAct;
    case 6:
        return &EventRemoveAccountAct;
    case 7:
        return &EventGetDeviceAndSocialCoreDataAct;
    case 8:
        return &EventGetGamecenterDataAct;
    case 9:
        return &EventGetMessageBoxAct;
    case 10:
        return &EventGetMessageRewardAct;
    case 11:
        return &EventGetMessageBoxStatusAct;
    case 12:
        return &EventGetDeleteUserDataStatusAct;
    case 13:
        return &BindAct;
    case 14:
        return &UploadAllDataAct;
    default:
        return nullptr;
    }
}

void KeepAccountUtils::PollEvent() {
    // Takes at most one event per call, so a queue of three needs three frames to empty. The text
    // is kept because it is parsed twice, first for the id and then as the full record.
    const std::string text = TakeText(Library().getEvent());
    const std::optional<EventResponse> event = JsonRecord::Parse<EventResponse>(text);
    // An empty queue ends here too if the library answers null, as the empty text does not parse.
    if (!event) return;
    if (event->eventId == kHttpEventId) {
        if (std::optional<HttpResponse> http = JsonRecord::Parse<HttpResponse>(text))
            engine::Debug::Log("http return " + http->key + " resp " + http->resp);
        return;
    }
    AccountEvent* target = EventOf(event->eventId);
    if (target == nullptr) return;
    const std::optional<GameDataResponse> reply = JsonRecord::Parse<GameDataResponse>(text);
    if (!reply) return;
    // Login replies are not raised as they come, because listeners of loginDataAct get the rebuilt
    // form.
    if (event->eventId == kLoginEventId)
        OnLoginEvent(*reply);
    else
        target->Raise(*reply);
}

std::string KeepAccountUtils::IdentityText(const std::string& userId, const std::string& sceneId,
                                           const std::string& token) {
    engine::Json identity = engine::Json::object();
    identity["userId"] = userId;
    identity["sceneId"] = sceneId;
    identity["token"] = token;
    return engine::WriteJson(identity);
}

// Builds a new reply for loginDataAct. Its eventId stays 0, since only the other members are
// filled in.
void KeepAccountUtils::OnLoginEvent(const GameDataResponse& reply) {
    // Set before the raise below, so listeners can already read it for this login. A failed login
    // resets it to false.
    lastLoginRestored = reply.code == 0 && reply.message == platform::kAccountRestoredMessage;
    GameDataResponse result;
    if (reply.code != 0) {
        // On failure only the library's code is passed on; its texts go to the log as excerpts,
        // and data, gameData and social stay empty.
        result.code = reply.code;
        result.message = "Login Failed!";
        engine::Debug::Log("login exception : " + LogMask::Excerpt(reply.data));
        engine::Debug::Log("login exception : " + LogMask::Excerpt(reply.message));
    } else {
        // The identity is not part of the event and must be fetched separately. If it can't be
        // parsed, the login still counts as successful, with empty id, scene and token.
        const GameConstData identity =
            JsonRecord::Parse<GameConstData>(TakeText(Library().getGameConstData())).value_or(GameConstData{});
        result.code = reply.code;
        // The members shift here: data now carries the identity text, and the library's own data
        // moves to gameData.
        result.data = IdentityText(identity.userId, identity.sceneId, identity.token);
        result.message = "Login Successful!";
        result.gameData = reply.data;
        result.social = reply.social;
    }
    loginDataAct.Raise(result);
}

} // namespace Game
