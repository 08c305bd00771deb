#pragma once

namespace Game {

// The stories and guides the home scene shows on arrival, the hold they put on the start-up offers
// and the guide's part in the main screen; registered with the main screen by the task module.
class HomeArrivalGuide {
public:
    // The place of the story and guide step in the arrival chain: before the ad choice.
    static constexpr int kArrivalOrder = 5;

    // Registers the arrival step and the guide's part.
    static void Register();
    // Shows the first due story or guide; whether the chain stops (the first story lets it go on).
    static bool TryStoryOrGuide();
    // Whether a story on screen or a current guide (logged) holds the start-up offers back.
    static bool HoldsStartUp();

private:
    static bool TryLaterStoryOrGuide();
};

} // namespace Game
