/*
 * Polls the engine's touches and passes each to the handler by phase, as long as the dispatcher is
 * enabled and has a handler.
 */
#include "game/core/input/TouchInputDispatcher.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UISystem.h"

namespace Game {

void TouchInputDispatcher::Tick(float) {
    if (!isEnabled || handler == nullptr) return;
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        const TouchPoint point{touch.fingerId, touch.position, IsOverUI(touch.position)};
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            Forward(&ITouchHandler::OnTouchBegan, point);
            break;
        case engine::TouchPhase::Moved:
        // A resting finger is reported as moved on every tick, so handlers must accept moves
        // without a change of position.
        case engine::TouchPhase::Stationary:
            Forward(&ITouchHandler::OnTouchMoved, point);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Forward(&ITouchHandler::OnTouchEnded, point);
            break;
        }
    }
}

bool TouchInputDispatcher::IsOverUI(const engine::Vector2& position) {
    if (!engine::ui::EventSystem::current().enabled) return false;
    return engine::ui::UISystem::Raycast(position) != nullptr;
}

void TouchInputDispatcher::SetEnabled(bool enabled) {
    if (enabled == isEnabled) return;
    // Lets the handler drop its touches while it still can, since their ends will not be forwarded
    // once disabled.
    if (!enabled && handler != nullptr) handler->CancelTouches();
    isEnabled = enabled;
}

void TouchInputDispatcher::Forward(void (ITouchHandler::*call)(const TouchPoint&), const TouchPoint& touch) {
    // Checked again for each touch, because a handler may disable the dispatcher in the middle of
    // Tick's loop.
    if (isEnabled && handler != nullptr) (handler->*call)(touch);
}

} // namespace Game
