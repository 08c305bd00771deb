#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/LayoutElements.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the layout groups: places the active child rects inside the padding. The
// group itself reports the sizes its children need.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minSize(int axis) const override { return totalMin_[axis]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis]; }

protected:
    // The active child rects that take part in layout; valid until the hierarchy changes.
    const std::vector<RectTransform*>& Children() const;
    // The layout components of Children()[index], from the same gathering.
    const LayoutElements::Entry& ChildEntry(std::size_t index) const;
    // Places a child at `pos` (from the group's top-left, down positive) with `size` along an axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos) const;
    // Offset of a block of `required` size inside the free space along an axis, by alignment.
    float StartOffset(int axis, float required) const;
    float AlignmentFraction(int axis) const;
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    void SetTotals(int axis, float min, float preferred, float flexible);

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    // The active children that take part, gathered once per hierarchy version.
    mutable std::uint64_t childrenVersion_ = 0;
    mutable std::vector<RectTransform*> children_;
    mutable std::vector<const LayoutElements::Entry*> childEntries_;
};

} // namespace engine::ui
