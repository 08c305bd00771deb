#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventInterfaces.h"

namespace Game {

// Dragged by the pointer inside [minX, maxX] × [minY, maxY] of its parent, keeping the z it
// had when pressed.
class DragImage : public engine::MonoBehaviour,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IPointerUpHandler {
public:
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;

    // Remembers the local position.
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    // Moves by the pointer's delta, clamped.
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override {}

private:
    engine::Vector3 pressed_{0.0f};
};

} // namespace Game
