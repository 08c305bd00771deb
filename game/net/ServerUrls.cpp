/*
 * Puts together the server addresses from the build settings and the fixed path parts. The API
 * base, the time endpoint and the video base each have an override that wins over the setting;
 * settings are read again on each call, so a changed override counts from the next call on.
 */
#include "game/net/ServerUrls.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/core/settings/BuildSettings.h"

namespace Game {

std::string ServerUrls::Setting(const char* key) {
    engine::Result<std::string> value = BuildSettings::GetString(key);
    if (!value) {
        engine::Debug::LogError(value.Error());
        return {};
    }
    return value.Value();
}

std::string ServerUrls::GetApiBaseUrl() { return apiBaseOverride_ ? *apiBaseOverride_ : Setting("apiBaseUrl"); }

std::string ServerUrls::GetTimeZoneApiUrl() {
    return timeZoneOverride_ ? *timeZoneOverride_ : Setting("timeZoneApiUrl");
}

// Reads the settings, not the current overrides, so a second call replaces the first origin. The
// path starts with "/", so origin must not end in one.
void ServerUrls::UseServerOrigin(const std::string& origin) {
    const auto pathOf = [](const std::string& url) {
        const std::size_t host = url.find("://");
        const std::size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
        return path == std::string::npos ? std::string("/") : url.substr(path);
    };
    apiBaseOverride_ = origin + pathOf(Setting("apiBaseUrl"));
    timeZoneOverride_ = origin + pathOf(Setting("timeZoneApiUrl"));
    downloadOverride_ = origin + pathOf(Setting("downloadFileUrl"));
}

std::string ServerUrls::GetPrivacyPolicyUrl() { return Setting("websiteUrl") + "policy.html"; }

std::string ServerUrls::GetServiceTermsUrl() { return Setting("websiteUrl") + "service.html"; }

std::string ServerUrls::GetRemoteConfigUrl() {
    return Setting("contentDownloadHost") + "/downloadFile/Android/" + kResVersion + "/AndroidConfig.json";
}

std::string ServerUrls::PlatformFolder() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
        return "/Android/";
    case engine::RuntimePlatform::IPhonePlayer:
        return "/IPhone/";
    case engine::RuntimePlatform::WebGLPlayer:
        return "/WebGL/";
    default:
        return "/PC/";
    }
}

std::string ServerUrls::GetMp4Url(const std::string& fileName) {
    // The argument of value_or is evaluated even when the override is set, so a missing setting is
    // still logged. PlatformFolder brings the slashes on both sides.
    return downloadOverride_.value_or(Setting("downloadFileUrl")) + PlatformFolder() + kResVersion + "/" +
           GetCommonResFolder() + "/" + "Mp4" + "/" + fileName;
}

} // namespace Game
