#pragma once

#include "engine/math/Vector.h"
#include "game/core/input/ITouchHandler.h"

namespace Game {

// Reads the engine's touches each tick and forwards them by phase to a handler.
// The handler is not owned: its owner keeps it alive while the dispatcher lives.
class TouchInputDispatcher {
public:
    explicit TouchInputDispatcher(ITouchHandler* handler) : handler(handler) {}

    // Began -> OnTouchBegan; moved or stationary -> OnTouchMoved; ended or cancelled -> OnTouchEnded.
    void Tick(float deltaTime);
    // Whether the screen point hits a UI raycast target; false without an active event system.
    static bool IsOverUI(const engine::Vector2& position);
    // Disabling cancels the handler's touches first.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }

private:
    void Forward(void (ITouchHandler::*call)(const TouchPoint&), const TouchPoint& touch);

    bool isEnabled = true;
    ITouchHandler* handler;
};

} // namespace Game
