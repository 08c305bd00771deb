#pragma once

#include "engine/assets/AssetPackage.h"

#include <optional>
#include <string>

namespace Game {

// The constants the patch flow shares: the hot-update switch, the content server's download
// base address and the resource version, and the addresses built from them.
struct HotUpdateConfig {
    // Off: scenes are built-in scenes loaded by name, assets come from the built-in resources.
    static inline bool hotUpdate = false;
    // How the patch flow serves packages: shipped files (offline) or the content server (host).
    static inline engine::PackagePlayMode playMode = engine::PackagePlayMode::Host;

    // The download base address (setting "downloadFileUrl", path "/downloadFile").
    static std::string GetDownloadFileUrl();
    static std::string GetResVersion();
    // Base + "/Android/" + version + "/AndroidConfig.json", on every platform.
    static std::string GetRemoteConfigUrl();
    // Base + platform folder + version + "/" + ("CommonRes/" unless it is the configuration package) + name.
    static std::string GetPackageUrl(const std::string& packageName, bool commonRes);
    // The same folder under a root that mirrors the server's download folder (the shipped packages).
    static std::string GetPackageFolder(const std::string& root, const std::string& packageName, bool commonRes);
    // Relative path of a package folder below the download base: "PC/1.0.11/CommonRes/Chapter1".
    static std::string PackagePath(const std::string& packageName, bool commonRes);
    // Replaces the download base address (tests and other servers); none restores the setting.
    static void OverrideDownloadFileUrl(std::optional<std::string> url) { downloadOverride_ = std::move(url); }

private:
    static inline std::optional<std::string> downloadOverride_;
};

} // namespace Game
