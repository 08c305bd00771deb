#pragma once

#include "game/core/input/ITouchHandler.h"
#include "game/core/input/TouchEvent.h"

#include <optional>

namespace Game {

// Follows one finger: the first to touch down, until it ends or is cancelled.
class SingleTouchTracker : public ITouchHandler {
public:
    void CancelTouches() override;
    void OnTouchEnded(const TouchPoint& touch) override;
    void OnTouchBegan(const TouchPoint& touch) override;
    void OnTouchMoved(const TouchPoint& touch) override;

    const std::optional<TouchPoint>& TrackedTouch() const { return trackedTouch_; }

    TouchEvent TouchBegan;
    TouchEvent TouchMoved;
    TouchEvent TouchEnded;
    TouchEvent TouchCancelled;

private:
    bool IsTracked(const TouchPoint& touch) const;

    std::optional<TouchPoint> trackedTouch_;
};

} // namespace Game
