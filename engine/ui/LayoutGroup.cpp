/*
 * Gives layout groups their child list and the arithmetic for placing children. Children gathers
 * rects and their layout entries side by side, StartOffset turns padding and alignment into a
 * starting position, and SetChildAlongAxis writes the result into the child's rect. The gathered
 * lists are mutable caches tied to the hierarchy version.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElements.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    if (childrenVersion_ == Transform::hierarchyVersion()) return children_;
    childrenVersion_ = Transform::hierarchyVersion();
    children_.clear();
    childEntries_.clear();
    for (Transform* child : transform()->children()) {
        if (!child->isRect() || !child->gameObject()->activeInHierarchy()) continue;
        auto* rect = static_cast<RectTransform*>(child);
        if (LayoutUtility::IgnoresLayout(*rect)) continue;
        children_.push_back(rect);
        // Pushed together with the rect, so one index fits both lists.
        childEntries_.push_back(&LayoutElements::Of(*child->gameObject()));
    }
    return children_;
}

const LayoutElements::Entry& LayoutGroup::ChildEntry(std::size_t index) const {
    Children(); // gathers again if the hierarchy changed since
    return *childEntries_[index];
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    // Preferred is raised to min, so a group never reports a preferred size below its minimum.
    totalPreferred_[axis] = std::max(min, preferred);
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentFraction(int axis) const {
    // The nine anchors count row by row: index 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so
    // 0.5 down.
    int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    float available = rectTransform()->rect().size()[axis] - PaddingTotal(axis);
    // With width 200, padding 10 on both sides, required 100 and centring this is 10 + (180 - 100)
    // * 0.5 = 50. A block larger than the space makes the difference negative, so a centred one
    // overflows both ends.
    return PaddingStart(axis) + (available - required) * AlignmentFraction(axis);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child.rect().size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    Vector2 anchor = child.anchorMin();
    // Both anchors meet at the left or top edge, which makes sizeDelta the child's actual size on
    // this axis.
    anchor[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 anchorMax = child.anchorMax();
    anchorMax[axis] = anchor[axis];
    child.SetAnchorMin(anchor);
    child.SetAnchorMax(anchorMax);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.anchoredPosition();
    float pivot = child.pivot()[axis];
    // The anchored position is that of the pivot, and y points up. For pos 10, size 40 and pivot
    // 0.25 it is 10 + 10 = 20 horizontally and -10 - 30 = -40 vertically.
    position[axis] = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    child.SetAnchoredPosition(position);
}

} // namespace engine::ui
