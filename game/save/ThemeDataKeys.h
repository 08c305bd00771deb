#pragma once

namespace Game {

// Key names of the per-theme record.
class ThemeDataKeys {
public:
    static constexpr const char* themeID = "themeID";
    static constexpr const char* isUnlock = "isUnlock";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* isReward = "isReward";
    static constexpr const char* isStart = "isStart";
};

} // namespace Game
