/*
 * Derives a UI rectangle and its local position from anchors, pivot, anchored position and size
 * delta. The placement setters go through Place, which drops the cached poses only on a real
 * change. Local x and y are worked out from the parent's rect on each read; only z is stored.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    Transform* up = parent();
    return up && up->isRect() ? static_cast<RectTransform*>(up)->rect() : Rect();
}

// With a parent spanning x -100 to 100, anchors 0 and 1 and pivot 0.25, low is -100, high is 100
// and the result is -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect area = ParentRect();
    const Vector2 low = area.min() + anchorMin_ * area.size();
    const Vector2 high = area.min() + anchorMax_ * area.size();
    return low + (high - low) * pivot_;
}

Vector3 RectTransform::localPosition() const {
    const Vector2 at = AnchorReference() + anchoredPosition_;
    return {at.x, at.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    const Vector2 anchored = Vector2(position.x, position.y) - AnchorReference();
    if (anchored == anchoredPosition_ && position.z == localPosition_.z) return;
    anchoredPosition_ = anchored;
    localPosition_.z = position.z;
    ForgetPoses();
}

void RectTransform::Place(Vector2& field, const Vector2& value) {
    if (field == value) return;
    field = value;
    ForgetPoses();
}

Rect RectTransform::rect() const {
    // Must come first: rect_ is valid only together with the cached pose.
    poseStamp();
    return rect_;
}

Rect RectTransform::ComputeRect() const {
    // Anchors 0 and 1 in a parent 200 wide with a delta of -20 give width 180; pivot 0.5 then puts
    // the left edge at -90.
    const Vector2 size = (anchorMax_ - anchorMin_) * ParentRect().size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Refresh() const {
    rect_ = ComputeRect();
    Transform::Refresh();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 change = value - offsetMin();
    // The opposite corner stays put. With pivot 0.5, size 100 and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10, so the maximum is still 50.
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(anchoredPosition_ + change * (Vector2(1.0f) - pivot_));
}

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_); }

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 change = value - offsetMax();
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(anchoredPosition_ + change * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float span = (anchorMax_[axis] - anchorMin_[axis]) * ParentRect().size()[axis];
    Vector2 delta = sizeDelta_;
    delta[axis] = size - span;
    SetSizeDelta(delta);
}

} // namespace engine
