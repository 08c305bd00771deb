/*
 * Keeps a map of the fingers that are down and raises an event for each accepted change; moves and
 * ends of unknown fingers are dropped.
 */
#include "game/core/input/MultiTouchTracker.h"

#include <utility>

namespace Game {

void MultiTouchTracker::OnTouchBegan(const TouchPoint& touch) {
    if (!trackedTouches_.emplace(touch.fingerId, touch).second) return;
    TouchBegan.Raise(touch);
}

void MultiTouchTracker::OnTouchMoved(const TouchPoint& touch) {
    auto tracked = trackedTouches_.find(touch.fingerId);
    if (tracked == trackedTouches_.end()) return;
    tracked->second = touch;
    TouchMoved.Raise(touch);
}

void MultiTouchTracker::OnTouchEnded(const TouchPoint& touch) {
    if (!trackedTouches_.contains(touch.fingerId)) return;
    // Raised before the erase, so listeners still find the finger in the map.
    TouchEnded.Raise(touch);
    trackedTouches_.erase(touch.fingerId);
}

void MultiTouchTracker::CancelTouches() {
    // Taken out first, so listeners see no tracked touches.
    std::map<int, TouchPoint> cancelled = std::move(trackedTouches_);
    trackedTouches_.clear();
    for (const auto& [fingerId, touch] : cancelled) TouchCancelled.Raise(touch);
}

} // namespace Game
