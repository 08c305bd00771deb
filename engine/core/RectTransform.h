#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

// Transform of a UI object: a rectangle placed by anchors (fractions of the parent rect),
// a pivot, an anchored position (pivot relative to the anchor reference point) and a size
// delta (size minus the anchor span). The local x/y position follows from these.
class RectTransform : public Transform {
public:
    RectTransform() : Transform(true) {}
    RectTransform(const RectTransform& other) = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value) { Place(anchorMin_, value); }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value) { Place(anchorMax_, value); }
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value) { Place(pivot_, value); }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value) { Place(anchoredPosition_, value); }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value) { Place(sizeDelta_, value); }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space (origin at the pivot), kept until it or one above it changes.
    Rect rect() const;
    // Size along one axis (0 x, 1 y) kept with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    Vector3 localPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

protected:
    void Refresh() const override;

private:
    // Sets one placement value; a change moves this subtree.
    void Place(Vector2& field, const Vector2& value);
    Rect ComputeRect() const;
    // The anchors' reference point in the parent's local space, at the pivot fraction.
    Vector2 AnchorReference() const;
    // The parent's rect, or an empty one when the parent is not a RectTransform.
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Rect rect_; // valid with the cached pose
};

} // namespace engine
