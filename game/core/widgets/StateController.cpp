#include "game/core/widgets/StateController.h"

#include <memory>

namespace Game::UI {

engine::AnimatorControllerPtr StateController::Make(const std::string& name, std::initializer_list<const char*> states,
                                                    float length) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const char* state : states) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = state;
        clip->length = length;
        engine::AnimatorState entry;
        entry.name = state;
        entry.clip = clip;
        controller->states.push_back(entry);
    }
    return controller;
}

} // namespace Game::UI
