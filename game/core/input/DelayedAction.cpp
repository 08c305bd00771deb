/*
 * Steps one entry through delay, action and hold; the tick that uses up the delay still returns
 * false, so the action waits for the next.
 */
#include "game/core/input/DelayedAction.h"

#include <utility>

namespace Game {

DelayedAction::DelayedAction(std::optional<Action> action, float holdTime, float delay)
    : delay_(delay), action_(std::move(action)), holdTime_(holdTime) {}

bool DelayedAction::Step(float dt) {
    if (!isActive_) return true;
    if (delay_ > 0.0f) {
        delay_ -= dt;
        return false;
    }
    if (action_) {
        Action action = std::move(*action_);
        // Emptied before the call, so Matches no longer finds an action that has started.
        action_.reset();
        action();
    }
    holdTime_ -= dt;
    return holdTime_ <= 0.0f;
}

bool DelayedAction::Matches(const Action& action) const { return action_ && *action_ == action; }

} // namespace Game
