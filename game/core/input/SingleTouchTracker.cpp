/*
 * Follows one finger at a time; while it is held, other fingers are ignored, and they are not
 * picked up later without a new touch-down.
 */
#include "game/core/input/SingleTouchTracker.h"

namespace Game {

bool SingleTouchTracker::IsTracked(const TouchPoint& touch) const {
    return trackedTouch_ && trackedTouch_->fingerId == touch.fingerId;
}

void SingleTouchTracker::OnTouchBegan(const TouchPoint& touch) {
    if (trackedTouch_) return;
    trackedTouch_ = touch;
    TouchBegan.Raise(touch);
}

void SingleTouchTracker::OnTouchMoved(const TouchPoint& touch) {
    if (!IsTracked(touch)) return;
    trackedTouch_ = touch;
    TouchMoved.Raise(touch);
}

void SingleTouchTracker::OnTouchEnded(const TouchPoint& touch) {
    if (!IsTracked(touch)) return;
    TouchEnded.Raise(touch);
    trackedTouch_.reset();
}

void SingleTouchTracker::CancelTouches() {
    // Copied and cleared first, so a listener sees no tracked touch and a new one could begin.
    std::optional<TouchPoint> cancelled = trackedTouch_;
    trackedTouch_.reset();
    if (cancelled) TouchCancelled.Raise(*cancelled);
}

} // namespace Game
