#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace Game {

// The guides' targets and steps on the windows and scenes of other features: each feature
// registers, by name, how to find its target on screen or run its step when its windows are
// registered; the guide asks for them by name.
class GuideTargets {
public:
    using Finder = std::function<engine::Transform*()>;
    using Step = std::function<bool()>;

    // Targets.
    static constexpr const char* kLibraryFirstSet = "LibraryFirstSet";           // the set library's first set
    static constexpr const char* kThemeReward = "ThemeReward";                   // the theme window's reward button
    static constexpr const char* kPowerBuy = "PowerBuy";                         // the energy refill's buy button
    static constexpr const char* kSpinButton = "SpinButton";                     // the spin screen's spin button
    static constexpr const char* kSeasonPassFirstClaim = "SeasonPassFirstClaim"; // free claim of the first row
    static constexpr const char* kBuildTray = "BuildTray"; // the build scene's tray of loose bricks
    static constexpr const char* kNextGhost = "NextGhost"; // the ghost the next brick goes onto
    // Steps.
    static constexpr const char* kOpenBattlePass = "OpenBattlePass";
    static constexpr const char* kOpenSpin = "OpenSpin";
    static constexpr const char* kSeasonPassHelp = "SeasonPassHelp"; // the open season pass shows its help
    static constexpr const char* kDailyAdSets = "DailyAdSets";       // the daily ad sets open when a reward is left

    // Adds or replaces the finder of a target.
    static void Add(const std::string& name, Finder find);
    // Adds or replaces a step.
    static void AddStep(const std::string& name, Step step);
    // The target on screen now; null when it is not there or nothing registered it.
    static engine::Transform* Find(const std::string& name);
    // Runs the step; whether it ran (false when nothing registered it).
    static bool Run(const std::string& name);
};

} // namespace Game
