#pragma once

#include "engine/anim/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One state of a controller: a clip played at `speed`, times the float parameter
// `speedParameter` when set; a non-looping state may hand over to `next` at its end.
struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1.0f;
    std::string speedParameter;
    std::string next;

    float length() const { return clip ? clip->length : 0.0f; }
    bool loop() const { return clip && clip->loop; }
};

// Controller asset: the states of layer 0, the default state and the float parameters with
// their initial values. Shared by the animators that use it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::map<std::string, float> parameters;

    const AnimatorState* FindState(const std::string& stateName) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace engine
