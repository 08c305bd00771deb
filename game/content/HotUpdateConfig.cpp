/*
 * Builds the addresses and folders of the patch flow from the download base, the resource version
 * and the platform folder. Server addresses and local folders share PackagePath, so the two
 * layouts cannot drift apart.
 */
#include "game/content/HotUpdateConfig.h"

#include "game/net/ServerUrls.h"

namespace Game {

std::string HotUpdateConfig::GetDownloadFileUrl() {
    return downloadOverride_ ? *downloadOverride_ : ServerUrls::Setting("downloadFileUrl");
}

std::string HotUpdateConfig::GetResVersion() { return ServerUrls::kResVersion; }

std::string HotUpdateConfig::GetRemoteConfigUrl() {
    return GetDownloadFileUrl() + "/Android/" + GetResVersion() + "/AndroidConfig.json";
}

std::string HotUpdateConfig::PackagePath(const std::string& packageName, bool commonRes) {
    // Drops the first character of the platform folder to make the path relative, as the callers
    // add their own "/". The folder must not be empty, or substr throws.
    std::string folder = ServerUrls::PlatformFolder().substr(1) + GetResVersion() + "/";
    if (commonRes) folder += ServerUrls::GetCommonResFolder() + "/";
    return folder + packageName;
}

std::string HotUpdateConfig::GetPackageUrl(const std::string& packageName, bool commonRes) {
    return GetDownloadFileUrl() + "/" + PackagePath(packageName, commonRes);
}

std::string HotUpdateConfig::GetPackageFolder(const std::string& root, const std::string& packageName, bool commonRes) {
    return root + "/" + PackagePath(packageName, commonRes);
}

} // namespace Game
