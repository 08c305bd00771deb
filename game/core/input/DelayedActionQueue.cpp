#include "game/core/input/DelayedActionQueue.h"

#include <utility>

namespace Game {

void DelayedActionQueue::Add(std::optional<DelayedAction::Action> action, float holdTime, float delay) {
    entries_.emplace_back(std::move(action), holdTime, delay);
}

void DelayedActionQueue::Cancel(const std::optional<DelayedAction::Action>& action) {
    if (!action) return;
    for (DelayedAction& entry : entries_) {
        if (entry.Matches(*action)) entry.SetActive(false);
    }
}

void DelayedActionQueue::Tick(float dt) {
    if (entries_.empty()) return;
    // An action may add entries: appending to a deque keeps the head's reference valid.
    if (entries_.front().Step(dt)) entries_.pop_front();
}

} // namespace Game
