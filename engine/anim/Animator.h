#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimated.h"
#include "engine/core/Behaviour.h"

#include <limits>
#include <map>
#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Time over length: keeps growing past 1 (and below 0 when played backwards).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool IsName(const std::string& stateName) const { return name == stateName; }
};

// Plays the states of a controller on layer 0 in scaled time, in the engine's animator
// step (after tweens): curves are written every frame, events are called as their times
// are passed. Speed = animator speed x state speed x its speed parameter.
class Animator : public Behaviour, public IAnimated {
public:
    Animator() = default;
    Animator(const Animator& other);

    AnimatorControllerPtr runtimeAnimatorController;
    float speed = 1.0f;

    // Plays the state from `normalizedTime` (default: from the start). Layer 0 only.
    // Logs a warning and changes nothing for an unknown state.
    void Play(const std::string& stateName, int layer = 0,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(const std::string& stateName) const;

    void SetFloat(const std::string& parameter, float value);
    float GetFloat(const std::string& parameter) const;

    // Advances by `delta` seconds of clip time before speeds.
    void Advance(float delta) override;

protected:
    void OnEnable() override;

private:
    float StateSpeed() const;
    void Enter(const AnimatorState& state, float time);

    AnimatorControllerPtr playing_; // keeps current_ alive
    const AnimatorState* current_ = nullptr;
    float time_ = 0.0f;
    bool entered_ = false;
    std::map<std::string, float> parameters_;
};

} // namespace engine
