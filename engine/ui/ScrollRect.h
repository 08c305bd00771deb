#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

enum class MovementType {
    Unrestricted,
    Elastic,
    Clamped
};

// Drags its content inside the viewport. Elastic content may be pulled past its
// bounds and springs back; Clamped stops at them. After a drag the content keeps
// moving with its release velocity, slowing by decelerationRate per second.
class ScrollRect : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool isDragging() const { return dragging_; }

    // 0..1 per axis: 0 shows the content's left/bottom edge, 1 its right/top edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    void SetNormalizedPosition(int axis, float value);

    // Content and view bounds in the viewport's space.
    Rect viewBounds() const;
    Rect contentBounds() const;
    RectTransform* viewRect() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

protected:
    void OnDisable() override;

private:
    // Offset that moves content displaced by delta back inside the view.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentPosition(Vector2 position);
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

    Vector2 velocity_{0.0f};
    Vector2 pointerStart_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 previousPosition_{0.0f};
    Vector2 springVelocity_{0.0f};
    bool dragging_ = false;
};

} // namespace engine::ui
