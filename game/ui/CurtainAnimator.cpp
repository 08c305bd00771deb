/*
 * Fades a canvas group through named states. Play selects a state and sets its first alpha, Update
 * advances it each frame, and onStateEnd reports its name once it is complete.
 */
#include "game/ui/CurtainAnimator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Game::UI {

const CurtainAnimator::State* CurtainAnimator::Find(const std::string& name) const {
    for (const auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

// Playing the current state again restarts it. An unknown name leaves a running state untouched.
bool CurtainAnimator::Play(const std::string& state) {
    const State* found = Find(state);
    if (!found) return false;
    playing_ = state;
    elapsed_ = 0.0f;
    if (group) group->alpha = found->fromAlpha;
    return true;
}

void CurtainAnimator::Update() {
    const State* state = playing_.empty() ? nullptr : Find(playing_);
    if (!state) return;
    elapsed_ += engine::Time::deltaTime();
    // With a length of 0.5 and 0.2 s elapsed, t is 0.4, so a fade from 0 to 1 stands at alpha 0.4.
    // A length of zero or less finishes on the first update.
    float t = state->length > 0 ? std::min(1.0f, elapsed_ / state->length) : 1.0f;
    if (group) group->alpha = state->fromAlpha + (state->toAlpha - state->fromAlpha) * t;
    if (t < 1.0f) return;
    std::string ended = playing_;
    // Cleared before the callback so that a state started from within it is kept; the name is
    // copied first for the report.
    playing_.clear();
    if (onStateEnd) onStateEnd(ended);
}

} // namespace Game::UI
