#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// One pointer transition: the mouse's primary button (id -1) or a finger (id 0..).
struct PointerEvent {
    int pointerId = -1;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
};

// Mouse and touch as one model of pointers. The window (or a test) feeds pointer
// transitions at any time; at the input step of each frame they become the frame's
// events, in order, and the per-frame queries answer from them. The primary mouse
// button also answers for the first finger, as on a touch device.
class Input {
public:
    static void PointerDown(int pointerId, const Vector2& position);
    static void PointerMove(int pointerId, const Vector2& position);
    static void PointerUp(int pointerId, const Vector2& position);
    static void PointerCancel(int pointerId);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);

    // This frame's transitions in the order they were fed.
    static const std::vector<PointerEvent>& frameEvents();
    // Takes the fed transitions as this frame's; run by the engine's input step.
    static void Latch();
    static void Reset();
};

} // namespace engine
