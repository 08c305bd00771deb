/*
 * Turns pointer positions into a bounded value and that value into anchors. A press or drag
 * becomes a fraction of the track, passes through SetNormalizedValue to SetValue, and ends in
 * UpdateVisuals, which reads value_ back through normalizedValue. Pointer input and drawing apply
 * the same flip for reversed directions, so both must change together.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectGeometry.h"

namespace engine::ui {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
    // std::clamp needs its low bound first, and minValue may be the larger of the two.
    float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    float clamped = Clamp(value);
    // Compared after clamping and before value_ is overwritten, so pushing past an end already
    // reached raises no event.
    bool changed = clamped != value_;
    SetValueWithoutNotify(clamped);
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Swapped bounds work: from 10 to 0, a value of 4 gives -6
    // / -10 = 0.6.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (fillRect) {
        Vector2 min(0.0f), max(1.0f);
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed())
            min[a] = 1.0f - t;
        else
            max[a] = t;
        fillRect->SetAnchorMin(min);
        fillRect->SetAnchorMax(max);
    }
    if (handleRect) {
        Vector2 min(0.0f), max(1.0f);
        min[a] = max[a] = reversed() ? 1.0f - t : t;
        handleRect->SetAnchorMin(min);
        handleRect->SetAnchorMax(max);
    }
}

void Slider::SetFromPointer(const Vector2& screenPoint) {
    // Anchors are fractions of the parent's rect, so the pointer is measured against the fill's
    // parent when there is one.
    RectTransform* area = fillRect && fillRect->parent() && fillRect->parent()->isRect()
                              ? static_cast<RectTransform*>(fillRect->parent())
                              : rectTransform();
    if (!area) return;
    Rect r = area->rect();
    Vector2 local = RectGeometry::ScreenToLocal(*area, screenPoint);
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    float t = std::clamp((local[a] - r.min()[a]) / size, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) SetFromPointer(eventData.position);
}

} // namespace engine::ui
