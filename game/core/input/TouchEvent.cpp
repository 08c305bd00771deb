#include "game/core/input/TouchEvent.h"

#include <algorithm>
#include <utility>

namespace Game {

void TouchEvent::Add(Listener listener) { listeners_.push_back(std::move(listener)); }

void TouchEvent::Remove(const Listener& listener) {
    auto last = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (last != listeners_.rend()) listeners_.erase(std::next(last).base());
}

void TouchEvent::Raise(const TouchPoint& touch) const {
    // A copy, so a listener may add or remove listeners while being called.
    std::vector<Listener> current = listeners_;
    for (const Listener& listener : current) listener(touch);
}

} // namespace Game
