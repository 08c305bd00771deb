#pragma once

#include <initializer_list>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace Game::UI {

// Animator controllers of code-built templates: named states that each play a
// non-looping clip of the given length, with an optional event called at its end.
class StateController {
public:
    static engine::AnimatorControllerPtr Make(const std::string& name, std::initializer_list<const char*> states,
                                              float length = 1.0f, const std::string& endEvent = "");
};

} // namespace Game::UI
