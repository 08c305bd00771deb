/*
 * Builds an animator controller in memory, giving each listed name a state and a clip of its own,
 * with the length and end event common to them all.
 */
#include "game/core/widgets/StateController.h"

#include <memory>

namespace Game::UI {

engine::AnimatorControllerPtr StateController::Make(const std::string& name, std::initializer_list<const char*> states,
                                                    float length, const std::string& endEvent) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const char* state : states) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = state;
        clip->length = length;
        if (!endEvent.empty()) {
            engine::AnimationEvent event;
            // Placed at the clip's full length, so with length 0.5 the named function is due at
            // 0.5, whichever state is playing.
            event.time = length;
            event.functionName = endEvent;
            clip->events.push_back(event);
        }
        engine::AnimatorState entry;
        entry.name = state;
        entry.clip = clip;
        controller->states.push_back(entry);
    }
    return controller;
}

} // namespace Game::UI
