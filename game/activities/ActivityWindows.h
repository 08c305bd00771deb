#pragma once

namespace Game {

// The window templates of the activities, boxes and chests.
class ActivityWindows {
public:
    static constexpr const char* kPuzzleRoot = "ModelTripUI";

    // Registers every "UI/<name>" template of this folder once, and the guides' targets and steps
    // on these windows.
    static void RegisterTemplates();
    // Registers the spin and season pass targets and the steps that open activities (GuideTargets).
    static void RegisterGuideTargets();
};

} // namespace Game
