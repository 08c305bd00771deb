/*
 * Supplies fixed names and joins path parts. The names are function-local statics, so the returned
 * references stay valid while the program runs.
 */
#include "game/content/ResPathConfig.h"

#include "engine/core/Application.h"
#include "game/content/HotUpdateConfig.h"
#include "game/core/utils/GameUtils.h"

namespace Game {

const std::string& ResPathConfig::VideoFolder() {
    static const std::string name = "MP4";
    return name;
}

const std::string& ResPathConfig::ScreenshotFolder() {
    static const std::string name = "Screenshot";
    return name;
}

const std::string& ResPathConfig::RemoteConfigFileName() {
    static const std::string name = "AndroidConfig.json";
    return name;
}

std::string ResPathConfig::GetDownloadBaseUrl() { return Combine(HotUpdateConfig::GetDownloadFileUrl(), "Brevimont/"); }

std::string ResPathConfig::Combine(const std::string& base, const std::string& relativePath) {
    // A rooted second part replaces the base: "a" with "/b" gives "/b".
    if (base.empty() || relativePath.starts_with('/')) return relativePath;
    // "a/" with "b" gives "a/b" without a second slash, and "a" with "" stays "a".
    if (relativePath.empty() || base.ends_with('/')) return base + relativePath;
    return base + '/' + relativePath;
}

void ResPathConfig::OpenUrl(const std::string& url) { engine::Application::OpenURL(url); }

bool ResPathConfig::IsInternetReachable() { return GameUtils::IsNetworkReachable(); }

} // namespace Game
