#pragma once

#include <string>

namespace engine {

// A call placed on a clip's timeline: the method name and its argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Implemented by components that take animation events and timeline signals by name: the
// animator (or director) calls every handler on its own object; a handler answers true
// when it has a method of that name.
class IAnimationEventHandler {
public:
    virtual ~IAnimationEventHandler() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
