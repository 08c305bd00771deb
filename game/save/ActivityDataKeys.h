/*
 * Fixed strings under which ActivitySaveData writes its parts and finds them again.
 */
#pragma once

namespace Game {

// Key names of the activity states.
class ActivityDataKeys {
public:
    static constexpr const char* battlePassData = "battlePassData";
    static constexpr const char* wheelDrawData = "wheelDrawData";
    static constexpr const char* modelTripData = "modelTripData";
    // Keeps its capital D, because keys are compared exactly.
    static constexpr const char* DailyActivityData = "DailyActivityData";
    static constexpr const char* battlePassActivityData = "battlePassActivityData";
    static constexpr const char* spinActivityData = "spinActivityData";
};

} // namespace Game
