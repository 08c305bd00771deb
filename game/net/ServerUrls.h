#pragma once

#include <optional>
#include <string>

namespace Game {

// Server addresses and the ids that requests carry. Hosts are the build settings
// "apiBaseUrl", "timeZoneApiUrl", "websiteUrl", "contentDownloadHost" and "downloadFileUrl".
class ServerUrls {
public:
    static constexpr int GameId = 1084;
    static constexpr int AppVersionCode = 16;
    static constexpr int MaxThemeSeason = 6;
    static constexpr const char* kResVersion = "1.0.11";

    static int GetChannelId() { return 2; }
    // The game API base, ending in "/".
    static std::string GetApiBaseUrl();
    static std::string GetTimeZoneApiUrl();
    static std::string GetPrivacyPolicyUrl();
    static std::string GetServiceTermsUrl();
    static std::string GetRemoteConfigUrl();
    static std::string GetMp4Url(const std::string& fileName);
    static std::string GetCommonResFolder() { return "CommonRes"; }

    // Replaces the game API base, time endpoint and video download base of the settings (test
    // servers); none goes back to the settings.
    static void OverrideApiBaseUrl(std::optional<std::string> url) { apiBaseOverride_ = std::move(url); }
    static void OverrideTimeZoneApiUrl(std::optional<std::string> url) { timeZoneOverride_ = std::move(url); }
    static void OverrideDownloadFileUrl(std::optional<std::string> url) { downloadOverride_ = std::move(url); }
    // Sends the game API, time and video download requests to the same paths on another server
    // ("http://127.0.0.1:9000").
    static void UseServerOrigin(const std::string& origin);
    // The content server's folder of this platform: "/Android/", "/IPhone/", "/WebGL/" or "/PC/".
    static std::string PlatformFolder();
    // The build setting `key`; empty (after logging the failure) when it is missing.
    static std::string Setting(const char* key);

private:
    static inline std::optional<std::string> apiBaseOverride_;
    static inline std::optional<std::string> timeZoneOverride_;
    static inline std::optional<std::string> downloadOverride_;
};

} // namespace Game
