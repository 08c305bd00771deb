#pragma once

#include "game/core/EventMessenger.h"

#include <optional>

namespace Game {

// One entry of a DelayedActionQueue: waits `delay`, runs its action once, then
// keeps the head of the queue for `holdTime`.
class DelayedAction {
public:
    // Copies share one identity, so the caller's copy can cancel the entry.
    using Action = EventMessenger::Callback<>;

    DelayedAction(std::optional<Action> action, float holdTime, float delay);

    bool IsActive() const { return isActive_; }
    void SetActive(bool active) { isActive_ = active; }

    // Advances by dt; true when the entry is finished and leaves the queue.
    bool Step(float dt);
    bool Matches(const Action& action) const;

private:
    bool isActive_ = true;
    float delay_;
    std::optional<Action> action_;
    float holdTime_;
};

} // namespace Game
