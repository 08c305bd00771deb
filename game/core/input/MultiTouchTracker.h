/*
 * Declares a touch handler that tracks several fingers at once and reports them through four
 * public events, to which listeners add themselves.
 */
#pragma once

#include "game/core/input/ITouchHandler.h"
#include "game/core/input/TouchEvent.h"

#include <map>

namespace Game {

// Follows every finger that touched down, each by its finger id.
class MultiTouchTracker : public ITouchHandler {
public:
    void CancelTouches() override;
    void OnTouchEnded(const TouchPoint& touch) override;
    void OnTouchBegan(const TouchPoint& touch) override;
    void OnTouchMoved(const TouchPoint& touch) override;

    const std::map<int, TouchPoint>& TrackedTouches() const { return trackedTouches_; }

    TouchEvent TouchBegan;
    TouchEvent TouchMoved;
    TouchEvent TouchEnded;
    TouchEvent TouchCancelled;

private:
    // Holds the latest point of each finger by id; a cancelled touch is reported with that point.
    std::map<int, TouchPoint> trackedTouches_;
};

} // namespace Game
