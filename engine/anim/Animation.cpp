/*
 * Plays named clips on one object: Play selects a state and registers the component with the
 * AnimationSystem, whose update then calls Advance to move the time, fire events and write the
 * pose. The enabled flag of a state is what marks it as playing, and Play keeps at most one set.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

Animation::Animation(const Animation& other)
    : Behaviour(other), IAnimated(other), clip(other.clip), playAutomatically(other.playAutomatically) {
    // Time and enabled are not copied, so a copy starts with all clips stopped; the speeds follow
    // by index.
    for (const AnimationState& state : other.states_) AddClip(state.clip, state.name);
    for (std::size_t i = 0; i < states_.size(); ++i) states_[i].speed = other.states_[i].speed;
}

void Animation::AddClip(AnimationClipPtr added, const std::string& name) {
    // Growing the vector can move the states, so a pointer from operator[] must not be kept across
    // this call. For a duplicate name, lookups find the first state.
    states_.push_back(AnimationState{std::move(added), name});
}

AnimationState* Animation::operator[](const std::string& name) {
    for (AnimationState& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    AnimationState* state = (*this)[name.empty() ? clip : name];
    // An unknown name changes nothing: the clip that was playing goes on.
    if (!state) return false;
    for (AnimationState& other : states_) other.enabled = false;
    state->enabled = true;
    state->time = 0.0f;
    AnimationSystem::Register(this);
    // Shows the first pose at once instead of leaving the old one until the next update.
    if (state->clip) state->clip->SampleAt(*gameObject(), 0.0f);
    return true;
}

void Animation::Stop() {
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    for (const AnimationState& state : states_) {
        if (state.enabled) return true;
    }
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    for (const AnimationState& state : states_) {
        if (state.name == name) return state.enabled;
    }
    return false;
}

void Animation::Advance(float delta) {
    if (!isActiveAndEnabled()) return;
    for (AnimationState& state : states_) {
        if (!state.enabled || !state.clip) continue;
        const AnimationClip& played = *state.clip;
        const float from = state.time;
        state.time += delta * state.speed;
        played.FireEvents(*gameObject(), from, state.time);
        if (played.loop && played.length > 0.0f) {
            // The state's time keeps growing; only the sample wraps, so 5 s into a 2 s clip shows
            // second 1.
            played.SampleAt(*gameObject(), std::fmod(state.time, played.length));
        } else {
            played.SampleAt(*gameObject(), state.time);
            // SampleAt clamps, so a step from 0.99 to 1.01 in a 1 s clip leaves the exact end pose
            // before it stops.
            if (state.time >= played.length) state.enabled = false;
        }
    }
}

void Animation::OnEnable() {
    AnimationSystem::Register(this);
    if (playAutomatically && !clip.empty()) Play(clip);
}

} // namespace engine
