#pragma once

namespace Game {

// The window templates of the activities, boxes and chests.
class ActivityWindows {
public:
    static constexpr const char* kPuzzleRoot = "ModelTripUI";

    // Registers every "UI/<name>" template of this folder once.
    static void RegisterTemplates();
};

} // namespace Game
