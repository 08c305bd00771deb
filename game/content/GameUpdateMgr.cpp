/*
 * Gets the game configuration at boot and decides what follows from it. Start leads through a
 * short wait to Request, whose routine fetches the text from the server in host mode or from the
 * shipped files otherwise. ReadConfig stores the parsed result, publishes the chapter limits, and
 * then either shows the forced-update box or starts HotUpdateMgr. Failures end in
 * ShowNetworkError, whose confirm leads back to Request. The static lookups read the stored
 * configuration and cope with none having been read.
 */
#include "game/content/GameUpdateMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/PatchWindow.h"
#include "game/core/IEnumeratorHelper.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/ServerUrls.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Game {

namespace {

constexpr std::size_t kMaxConfigBytes = 1024 * 1024;
constexpr int kConfigTimeoutSeconds = 30;

// Cuts the host out of an address whose "://" begins at schemeEnd: with "https" that is index 5,
// so the host starts at 8. A port is left off, and text before an "@" is returned as the host.
std::string HostOf(const std::string& url, std::size_t schemeEnd) {
    const std::size_t start = schemeEnd + 3;
    const std::size_t end = url.find_first_of("/?#:@", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Splits the setting at commas and drops empty names, so "a,,b" gives a and b. Spaces are kept as
// part of a name. Without the setting the list is empty and SafeStoreUrl accepts no https address.
std::vector<std::string> AllowedStoreHosts() {
    std::vector<std::string> hosts;
    const engine::Result<std::string> listed = BuildSettings::GetString("storeHosts");
    std::istringstream names(listed ? listed.Value() : std::string());
    for (std::string host; std::getline(names, host, ',');)
        if (!host.empty()) hosts.push_back(host);
    return hosts;
}

// A file that cannot be opened gives an empty string, which then fails to parse like any other bad
// document.
std::string ShippedConfigText() {
    std::ifstream in(engine::Resources::contentDirectory() + "/Packages/Android/" + HotUpdateConfig::GetResVersion() +
                     "/AndroidConfig.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void GameUpdateMgr::Start() {
    if (HotUpdateConfig::hotUpdate) StartCoroutine(WaitThenRequest());
}

engine::Routine GameUpdateMgr::WaitThenRequest() {
    engine::RoutineWait settle = engine::WaitForSeconds(0.5f);
    co_await settle;
    // Reachability matters in host mode alone; the other modes read a shipped file and go on
    // without a network.
    if (GameUtils::IsNetworkReachable() || HotUpdateConfig::playMode != engine::PackagePlayMode::Host)
        Request();
    else
        ShowNetworkError();
}

void GameUpdateMgr::Request() { IEnumeratorHelper::Start(RequestGameConfig()); }

engine::Routine GameUpdateMgr::RequestGameConfig() {
    // The routine is started through IEnumeratorHelper and may resume after this object is gone,
    // so members are reached through this reference and after the test below.
    engine::Ref<GameUpdateMgr> self = this;
    std::string text;
    if (HotUpdateConfig::playMode == engine::PackagePlayMode::Host) {
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(HotUpdateConfig::GetRemoteConfigUrl());
        request->SetMaxReplyBytes(kMaxConfigBytes);
        request->SetTimeout(kConfigTimeoutSeconds);
        co_await request->SendWebRequest();
        // A failed request leaves the text empty, so it reaches the error box through ReadConfig
        // returning false, the same way as a damaged document.
        if (request->result() == engine::WebRequestResult::Success)
            text = request->downloadHandler().text();
        else
            engine::Debug::LogWarning("RequestGameConfig:" + request->error());
    } else {
        text = ShippedConfigText();
    }
    if (!self) co_return;
    if (!self->ReadConfig(text)) self->ShowNetworkError();
}

bool GameUpdateMgr::ReadConfig(const std::string& text) {
    std::optional<GameResourceConfig> read = GameResourceConfig::Parse(text);
    if (!read) return false;
    // Replaced only after a successful parse, so a failed retry leaves the previous configuration
    // in force.
    configuration = std::move(read);
    // Must be set before StartHotUpdate, which copies the limit for the later preload checks.
    MaxChapterId = configuration->MaxChapterId;
    StartPowerPart = configuration->StartPowerPart;
    HotUpdateMgr* updater = updateMgr ? updateMgr.get() : engine::Object::FindObjectOfType<HotUpdateMgr>();
    // With "MaxUpdateVersion" 12, version code 11 is held at the update box and 12 goes on. A
    // forced update still returns true, since the document was read, but the hot update is not
    // started.
    if (configuration->IsForcedUpdate(ServerUrls::AppVersionCode)) {
        if (updater && updater->hotUpdateUI)
            updater->hotUpdateUI->ShowStrongUpdateInfo(SafeStoreUrl(configuration->GpUrl));
        return true;
    }
    if (updater) updater->StartHotUpdate();
    return true;
}

void GameUpdateMgr::ShowNetworkError() {
    HotUpdateMgr* updater = updateMgr ? updateMgr.get() : engine::Object::FindObjectOfType<HotUpdateMgr>();
    PatchWindow* window = updater ? updater->hotUpdateUI.get() : nullptr;
    if (!window) return;
    window->gameObject()->SetActive(true);
    engine::Ref<GameUpdateMgr> self = this;
    window->ShowNetWorkErrorInfo([self] {
        if (!self) return;
        // Still offline in host mode, the box comes back after one second instead of sending a
        // request; the reference is tested again when the delay ends.
        if (GameUtils::IsNetworkReachable() || HotUpdateConfig::playMode != engine::PackagePlayMode::Host)
            self->Request();
        else
            self->Invoke("ShowNetworkError", 1.0f, [self] {
                if (self) self->ShowNetworkError();
            });
    });
}

bool GameUpdateMgr::GetIsForbiden(const std::string& userId) {
    if (!configuration) return false;
    const std::vector<std::string>& users = configuration->ForbidenUserList;
    return std::find(users.begin(), users.end(), userId) != users.end();
}

// Points into the stored configuration, or is null before the first one. The next successful
// ReadConfig replaces that object, so the pointer must not be kept across it.
const std::vector<HotUpdateResourceConfig>* GameUpdateMgr::GetHotUpdateResourceList() {
    return configuration ? &configuration->AssetList : nullptr;
}

// The first entry with the name wins. An empty result means either no configuration or no such
// entry.
std::string GameUpdateMgr::GetHotUpdateResourceVersionByName(const std::string& name) {
    if (!configuration) return "";
    for (const HotUpdateResourceConfig& resource : configuration->AssetList)
        if (resource.ResourceName == name) return resource.ResourceVersion;
    return "";
}

// The scheme and the host are compared exactly, including upper and lower case. An address that
// fits neither rule is replaced by the built-in one, and the result is empty when that setting is
// missing too.
std::string GameUpdateMgr::SafeStoreUrl(const std::string& address) {
    if (address.starts_with("market://")) return address;
    const std::size_t scheme = address.find("://");
    if (scheme != std::string::npos && address.substr(0, scheme) == "https") {
        const std::vector<std::string> hosts = AllowedStoreHosts();
        if (std::find(hosts.begin(), hosts.end(), HostOf(address, scheme)) != hosts.end()) return address;
    }
    const engine::Result<std::string> builtIn = BuildSettings::GetString("storeUrl");
    return builtIn ? builtIn.Value() : std::string();
}

} // namespace Game
