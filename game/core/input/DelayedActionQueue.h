#pragma once

#include "game/core/input/DelayedAction.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace Game {

// Runs actions one after another, each after its own delay and each holding
// the queue for its own time after it ran. Only the head entry counts down.
class DelayedActionQueue {
public:
    void Add(std::optional<DelayedAction::Action> action, float holdTime, float delay);
    // Deactivates every queued entry of that action; none does nothing.
    void Cancel(const std::optional<DelayedAction::Action>& action);
    void Tick(float dt);

    std::size_t Count() const { return entries_.size(); }

private:
    std::deque<DelayedAction> entries_;
};

} // namespace Game
