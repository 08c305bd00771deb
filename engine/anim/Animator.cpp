/*
 * Plays the states of an animator controller, one at a time. Play and a finished state's successor
 * both go through Enter, which only records the state and its time; the pose and events follow
 * when the AnimationSystem calls Advance.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

// The current state is not copied, so a copy begins in the default state when it is enabled.
Animator::Animator(const Animator& other)
    : Behaviour(other), IAnimated(other), runtimeAnimatorController(other.runtimeAnimatorController),
      speed(other.speed), parameters_(other.parameters_) {}

void Animator::OnEnable() {
    AnimationSystem::Register(this);
    // Only without a current state, so enabling again resumes where the animator stood.
    if (!current_ && runtimeAnimatorController && !runtimeAnimatorController->defaultState.empty()) {
        Play(runtimeAnimatorController->defaultState);
    }
}

bool Animator::HasState(const std::string& stateName) const {
    return runtimeAnimatorController && runtimeAnimatorController->FindState(stateName);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const AnimatorState* state = runtimeAnimatorController ? runtimeAnimatorController->FindState(stateName) : nullptr;
    if (layer != 0 || !state) {
        Debug::LogWarning("Animator.Play: State could not be found: " + stateName);
        return;
    }
    AnimationSystem::Register(this);
    // Half of a 2 s state starts at 1 s; an infinite or NaN value starts at 0.
    const float start = std::isfinite(normalizedTime) ? normalizedTime * state->length() : 0.0f;
    Enter(*state, start);
}

void Animator::Enter(const AnimatorState& state, float time) {
    // Remembers the controller that current_ points into, so the successor is looked up there even
    // if runtimeAnimatorController has been replaced.
    playing_ = runtimeAnimatorController;
    current_ = &state;
    time_ = time;
    entered_ = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.length = current_->length();
    info.loop = current_->loop();
    // Not wrapped for loops: 5 s into a 2 s state gives 2.5.
    info.normalizedTime = info.length > 0.0f ? time_ / info.length : 1.0f;
    info.speed = StateSpeed();
    return info;
}

void Animator::SetFloat(const std::string& parameter, float value) { parameters_[parameter] = value; }

float Animator::GetFloat(const std::string& parameter) const {
    auto own = parameters_.find(parameter);
    if (own != parameters_.end()) return own->second;
    if (runtimeAnimatorController) {
        auto initial = runtimeAnimatorController->parameters.find(parameter);
        if (initial != runtimeAnimatorController->parameters.end()) return initial->second;
    }
    return 0.0f;
}

float Animator::StateSpeed() const {
    if (!current_) return 0.0f;
    float result = current_->speed;
    // A parameter set nowhere reads as 0 and holds the state still.
    if (!current_->speedParameter.empty()) result *= GetFloat(current_->speedParameter);
    return result;
}

void Animator::Advance(float delta) {
    if (!current_ || !isActiveAndEnabled()) return;
    const AnimatorState& state = *current_;
    const AnimationClip* clip = state.clip.get();
    GameObject& object = *gameObject();
    const float length = state.length();
    // FireEvents leaves out the lower end, so the first step begins slightly earlier; a
    // non-looping state entered at 0 thus fires its event at 0.
    float from = entered_ ? time_ : time_ - 1e-6f;
    if (!entered_ && clip) clip->SampleAt(object, time_);
    entered_ = true;
    time_ += delta * speed * StateSpeed();
    if (!clip) return;
    // Events of every loop pass crossed in this step.
    if (state.loop() && length > 0.0f) {
        const float start = from;
        // Splits the step at the loop ends: with length 1, going from 0.9 to 2.2 covers 0.9 to 1,
        // 0 to 1 and 0 to 0.2.
        for (float base = std::floor(start / length) * length; base < time_; base += length) {
            clip->FireEvents(object, std::max(start, base) - base, std::min(time_, base + length) - base);
            // A handler may have played another state; time_ then belongs to that one.
            if (current_ != &state) return;
        }
    } else {
        clip->FireEvents(object, from, time_);
        if (current_ != &state) return;
    }
    // The second fmod brings negative times into range: -0.5 in a 2 s loop becomes 1.5.
    const float local = state.loop() && length > 0.0f ? std::fmod(std::fmod(time_, length) + length, length) : time_;
    clip->SampleAt(object, local);
    if (!state.loop() && time_ >= length && !state.next.empty() && current_ == &state) {
        // The overshoot carries over: 1.02 s in a 1 s state enters the next at 0.02.
        if (const AnimatorState* next = playing_->FindState(state.next)) Enter(*next, time_ - length);
    }
}

} // namespace engine
