#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a pointer handler is told: which pointer (-1 the mouse, 0.. touches), where it
// is and where it went down, in screen pixels (origin lower left), and the objects
// taking part in the gesture.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Ref<GameObject> pointerEnter;    // topmost hit object under the pointer
    bool pointerOverUI = false;      // pointerEnter is a UI graphic
    Ref<GameObject> pointerPress;    // receiver of up and click
    Ref<GameObject> pointerDrag;     // receiver of the drag events
    Ref<GameObject> rawPointerPress; // hit object when the pointer went down
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

} // namespace engine::ui
