#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// A resource version by name in the remote game configuration.
struct HotUpdateResourceConfig {
    std::string ResourceName;
    std::string ResourceVersion;
};

// The remote game configuration "AndroidConfig.json"; an absent member keeps its default.
struct GameResourceConfig {
    std::string StrongUpdate;
    std::string Channel;
    std::string GpUrl;
    std::int32_t MinUpdateVersion = 0;
    std::int32_t MaxUpdateVersion = 0;
    std::int32_t MaxChapterId = 0;
    std::int32_t StartPowerPart = 0;
    std::vector<HotUpdateResourceConfig> AssetList;
    std::vector<std::string> ForbidenUserList;

    // Reads the document; none when it is not a JSON object or a member has the wrong kind.
    static std::optional<GameResourceConfig> Parse(const std::string& text);
    // "StrongUpdate" is "1" and the version code is below "MaxUpdateVersion".
    bool IsForcedUpdate(int versionCode) const { return StrongUpdate == "1" && versionCode < MaxUpdateVersion; }
};

} // namespace Game
