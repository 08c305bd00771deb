/*
 * Interface between the source of touches and the trackers that follow them: one call per phase,
 * plus cancelling everything.
 */
#pragma once

#include "game/core/input/TouchPoint.h"

namespace Game {

class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    virtual void CancelTouches() = 0;
    virtual void OnTouchEnded(const TouchPoint& touch) = 0;
    virtual void OnTouchBegan(const TouchPoint& touch) = 0;
    virtual void OnTouchMoved(const TouchPoint& touch) = 0;
};

} // namespace Game
