/*
 * Measures children along the line as a sum and across it as a maximum, then positions them one
 * axis at a time. SizesOf feeds both steps, so forced expansion and uncontrolled sizes count the
 * same in each. SetAlong shares out the difference between the group's size and its totals, while
 * SetAcross treats each child on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(std::size_t index,
                                                                                     int axis) const {
    ChildSizes sizes{};
    if (controls(axis)) {
        sizes = LayoutUtility::GetSizes(ChildEntry(index), axis);
    } else {
        // An uncontrolled child cannot be resized, so its current size serves as both minimum and
        // preferred, and shrinking leaves its share unchanged.
        float size = Children()[index]->rect().size()[axis];
        sizes = {size, size, 0.0f};
    }
    if (expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    // True when axis is the one the children are lined up on.
    bool along = (axis == 1) == vertical_;
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    const auto& children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ChildSizes sizes = SizesOf(i, axis);
        if (along) {
            min += sizes.min;
            preferred += sizes.preferred;
            flexible += sizes.flexible;
        } else {
            min = std::max(min, sizes.min);
            preferred = std::max(preferred, sizes.preferred);
            flexible = std::max(flexible, sizes.flexible);
        }
    }
    // The empty check also keeps the unsigned size() - 1 from wrapping round.
    if (along && !children.empty()) {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
    SetTotals(axis, min + PaddingTotal(axis), preferred + PaddingTotal(axis), flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    if ((axis == 1) == vertical_)
        SetAlong(axis);
    else
        SetAcross(axis);
}

void HorizontalOrVerticalLayoutGroup::SetAcross(int axis) {
    float inner = rectTransform()->rect().size()[axis] - PaddingTotal(axis);
    const auto& children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        ChildSizes sizes = SizesOf(i, axis);
        float size = controls(axis) ? std::clamp(inner, sizes.min, sizes.flexible > 0 ? inner : sizes.preferred)
                                    : child->rect().size()[axis];
        float pos = StartOffset(axis, size);
        if (controls(axis))
            SetChildAlongAxis(*child, axis, pos, size);
        else
            SetChildPositionAlongAxis(*child, axis, pos);
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
    float size = rectTransform()->rect().size()[axis];
    float minTotal = minSize(axis), preferredTotal = preferredSize(axis), flexibleTotal = flexibleSize(axis);
    float surplus = size - preferredTotal;
    // Room per unit of flexible size: a surplus of 60 over a flexible total of 3 gives 20, so a
    // child with flexible 2 gets its preferred size plus 40.
    float flexibleShare = surplus > 0 && flexibleTotal > 0 ? surplus / flexibleTotal : 0.0f;
    // How far children stay above their minimum when room is short. With totals of 100 minimum and
    // 200 preferred, a size of 150 gives 0.5, so each child gets its minimum plus half the way to
    // its preferred size. Below the minimum total it stays at 0 and the children run past the end.
    float shrink = surplus < 0 && preferredTotal > minTotal
                       ? std::clamp((size - minTotal) / (preferredTotal - minTotal), 0.0f, 1.0f)
                       : 1.0f;
    // Alignment matters only for room that no child takes up. The padding is taken off because
    // StartOffset is given the size of the content alone.
    float pos =
        flexibleShare > 0 || surplus <= 0 ? PaddingStart(axis) : StartOffset(axis, preferredTotal - PaddingTotal(axis));
    float alignment = AlignmentFraction(axis);
    const auto& children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        ChildSizes sizes = SizesOf(i, axis);
        float allotted = sizes.min + (sizes.preferred - sizes.min) * shrink + sizes.flexible * flexibleShare;
        if (controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, allotted);
        } else {
            float own = child->rect().size()[axis];
            // The child keeps its size and is aligned within its share: 40 wide in a share of 60
            // at fraction 0.5, it moves in by 10.
            SetChildPositionAlongAxis(*child, axis, pos + (allotted - own) * alignment);
        }
        pos += allotted + spacing;
    }
}

} // namespace engine::ui
