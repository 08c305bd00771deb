/*
 * Scrolls content by moving its anchored position, with limits measured in the view's local space.
 * OnBeginDrag records a starting point and OnDrag places the content relative to it. LateUpdate
 * measures velocity during the drag and afterwards runs the spring, inertia or clamp. Both paths
 * take their corrections from CalculateOffset, which works on contentBounds. LateUpdate also
 * compares the position with previousPosition_ to report changes, so moves by drags and by setters
 * are announced in one place.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/SmoothDamp.h"

namespace engine::ui {
namespace {

// Maps an overshoot to a visible pull that grows ever more slowly and stays below viewSize. In a
// view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35. The sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : rectTransform(); }

Rect ScrollRect::viewBounds() const {
    RectTransform* view = viewRect();
    return view ? view->rect() : Rect();
}

Rect ScrollRect::contentBounds() const {
    RectTransform* view = viewRect();
    if (!content || !view) return Rect();
    Matrix4x4 toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    Rect r = content->rect();
    Vector4 a = toView * Vector4(r.xMin(), r.yMin(), 0.0f, 1.0f);
    Vector4 b = toView * Vector4(r.xMax(), r.yMax(), 0.0f, 1.0f);
    Rect bounds = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Rect view_ = view->rect();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = view_.size()[axis] - bounds.size()[axis];
        if (excess <= 0) continue;
        float pivot = content->pivot()[axis];
        // The pivot splits the excess. Content 40 high in a view of 100 has 60 to spare: pivot 1
        // puts it all below the content, pivot 0 all above.
        float min = bounds.min()[axis] - excess * pivot;
        if (axis == 0)
            bounds = Rect(min, bounds.y, view_.width, bounds.height);
        else
            bounds = Rect(bounds.x, min, bounds.width, view_.height);
    }
    return bounds;
}

// Delta is a move not yet applied, added to the current bounds. With a view of 0..100 and bounds
// that would become 10..310, the offset is -10. Bounds are at least view-sized, so at most one
// edge per axis can leave a gap.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = viewBounds(), bounds = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        float min = bounds.min()[axis] + delta[axis], max = bounds.max()[axis] + delta[axis];
        if (min > view.min()[axis] + 0.001f)
            offset[axis] = view.min()[axis] - min;
        else if (max < view.max()[axis] - 0.001f)
            offset[axis] = view.max()[axis] - max;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!IsActive() || !content || !view) return;
    // Measured in the view's space, because the content's own space moves with the drag.
    pointerStart_ = RectGeometry::ScreenToLocal(*view, eventData.position);
    contentStart_ = content->anchoredPosition();
    velocity_ = Vector2(0.0f);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!dragging_ || !IsActive() || !content || !view) return;
    Vector2 pointer = RectGeometry::ScreenToLocal(*view, eventData.position);
    // Computed from the drag's start instead of the last event, so the limits applied on earlier
    // events do not accumulate.
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // Position now sits exactly at the limit. Subtracting the damped overshoot lets elastic
    // content go part of the way past it again.
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 position = content->anchoredPosition();
    if (!dragging_ && dt > 0) {
        Vector2 offset = CalculateOffset(Vector2(0.0f));
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // SmoothDamp updates the velocity it is given, so it is copied out and stored back
                // to carry the spring over to the next frame.
                float v = springVelocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], v, elasticity, dt);
                springVelocity_[axis] = v;
                velocity_[axis] = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second. Speeds below 1 are cut to zero, as
                // decay alone would not end.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
                springVelocity_[axis] = 0.0f;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // The content has not moved yet, so the limit is checked against the step about to be
        // taken.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before previousPosition_ is updated below, or the measured velocity would be
        // zero.
        Vector2 frameVelocity = (content->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the latest speed to smooth out jitter: a 0.02 s frame takes 20% of the
        // difference, and frames of 0.1 s or more take all of it.
        velocity_ += (frameVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    if (content->anchoredPosition() != previousPosition_) {
        previousPosition_ = content->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view = viewBounds(), bounds = contentBounds();
    Vector2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.size()[axis] - view.size()[axis];
        // Without room to scroll there is no fraction to compute, so the result is 0 or 1.
        // Otherwise, content of 300 in a view of 100 whose lower edge lies 50 before the view's
        // gives 50 / 200 = 0.25.
        result[axis] = range <= 0.001f ? (view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f)
                                       : (view.min()[axis] - bounds.min()[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content) return;
    Rect view = viewBounds(), bounds = contentBounds();
    float range = bounds.size()[axis] - view.size()[axis];
    // Inverse of normalizedPosition: 0.25 of a range of 200 puts the content's lower edge 50
    // before the view's. Values outside 0..1 are not clamped here.
    float wantedMin = view.min()[axis] - value * range;
    Vector2 position = content->anchoredPosition();
    position[axis] += wantedMin - bounds.min()[axis];
    content->SetAnchoredPosition(position);
    // Leftover inertia would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
}

} // namespace engine::ui
