/*
 * Runs a sample login as soon as the component starts. Start registers the instance and calls
 * CheckLoginGame, which starts a coroutine that sends one GET request with the device and game in
 * its headers. A good reply puts the user id and token in the static LoginSampleConfig; a failed
 * one ends the routine silently.
 */
#include "game/net/Login.h"

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/text/DateTime.h"
#include "engine/text/Guid.h"
#include "engine/text/Json.h"
#include "game/core/settings/BuildSettings.h"
#include "game/net/LoginSampleConfig.h"

namespace Game {

namespace {

constexpr std::size_t kSceneLength = 10;
constexpr const char* kSampleDeviceId = "sample-device";
constexpr const char* kSampleGameId = "1084";
constexpr const char* kSampleProducts = R"(["product.1","product.2","product.3"])";

// A missing or non-text member reads as empty, so the status check simply fails.
std::string TextMember(const engine::Json& object, const char* name) {
    const engine::Json* member = engine::FindMember(object, name);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace

std::string Login::ServiceUrl() {
    return serviceUrl.empty() ? BuildSettings::GetString("loginSampleUrl").ValueOr("") : serviceUrl;
}

void Login::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void Login::Start() {
    instance_ = this;
    CheckLoginGame(kSampleDeviceId, kSampleGameId, kSampleProducts);
}

void Login::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Runs on the registered instance, not on this one, and does nothing before Start has set it.
void Login::CheckLoginGame(const std::string& deviceId, const std::string& gameId, const std::string& productIds) {
    if (Login* login = Instance()) login->StartCoroutine(login->CheckLogin(deviceId, gameId, productIds));
}

engine::Routine Login::CheckLogin(std::string deviceId, std::string gameId, std::string productIds) {
    m_deviceId = std::move(deviceId);
    m_gameId = std::move(gameId);
    m_productid = std::move(productIds);
    return CheckLoginRoutine();
}

// Adding 500 before the integer division does the rounding: 1499 ms gives 1, 1500 ms gives 2.
std::string Login::GetTimeStamp() {
    // Rounded to the nearest second.
    return std::to_string((engine::DateTime::UtcNow().ToUnixTimeMilliseconds() + 500) / 1000);
}

engine::Routine Login::CheckLoginRoutine() {
    // Each login gets a new scene text, stored before the request, so it changes even if the login
    // fails.
    LoginSampleConfig::scene = engine::Guid::NewGuid().ToString().substr(0, kSceneLength);
    auto request = engine::WebRequest::Get(ServiceUrl());
    request->SetRequestHeader("device", m_deviceId);
    request->SetRequestHeader("platform", "11");
    request->SetRequestHeader("timestamp", GetTimeStamp());
    request->SetRequestHeader("scene", LoginSampleConfig::scene);
    request->SetRequestHeader("protocol", "1.0.00");
    request->SetRequestHeader("gameid", m_gameId);
    request->SetRequestHeader("platformkind", "0");
    request->SetTimeout(kTimeout);
    co_await request->SendWebRequest();
    // Every early return from here on leaves the earlier userId and token in place.
    if (request->result() != engine::WebRequestResult::Success || request->responseCode() != 200) co_return;
    engine::Result<engine::Json> reply = engine::ParseJson(request->downloadHandler().text());
    if (!reply || !reply.Value().is_object() || TextMember(reply.Value(), "status") != "ok") co_return;
    const engine::Json* id = engine::FindMember(reply.Value(), "id");
    const engine::Json* token = engine::FindMember(reply.Value(), "token");
    // Both members are checked before either is stored, so an id is never kept without its token.
    if (!id || !token || !token->is_string()) co_return;
    // The id may also be a JSON number: 42 is stored as the text "42".
    LoginSampleConfig::userId = id->is_string() ? id->get<std::string>() : engine::WriteJson(*id);
    LoginSampleConfig::token = token->get<std::string>();
}

} // namespace Game
