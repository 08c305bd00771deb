#pragma once

#include <string>

namespace Game {

// Fixed download folder and file names, and the helpers around the resource download host.
class ResPathConfig {
public:
    static const std::string& VideoFolder();
    static const std::string& ScreenshotFolder();
    static const std::string& RemoteConfigFileName();

    // The resource download host's base folder followed by "Brevimont/".
    static std::string GetDownloadBaseUrl();
    // The base joined with a relative path by the platform's path rules (a rooted path stands alone).
    static std::string Combine(const std::string& base, const std::string& relativePath);
    // Opens the address in the system browser.
    static void OpenUrl(const std::string& url);
    // True unless the engine reports the internet as not reachable.
    static bool IsInternetReachable();
};

} // namespace Game
