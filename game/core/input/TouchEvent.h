#pragma once

#include "game/core/EventMessenger.h"
#include "game/core/input/TouchPoint.h"

#include <vector>

namespace Game {

// A list of touch listeners with add, remove and raise.
class TouchEvent {
public:
    using Listener = EventMessenger::Callback<TouchPoint>;

    void Add(Listener listener);
    void Remove(const Listener& listener);
    void Raise(const TouchPoint& touch) const;
    bool HasListeners() const { return !listeners_.empty(); }

private:
    std::vector<Listener> listeners_;
};

} // namespace Game
