#pragma once

namespace engine::ui {

// A component that tells layout its sizes along an axis (0 horizontal, 1 vertical).
// Inputs are calculated children first, horizontal before vertical. A negative size is
// no answer; among the answers of an object's elements, those of the highest priority count.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(int axis) {}
    virtual float minSize(int axis) const { return 0.0f; }
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// A component that can take its object out of its parent's layout group.
struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// A component that sets rect sizes or positions along an axis, parents first.
struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Controllers of the object's own size run before those that place children.
    virtual bool controlsSelf() const { return false; }
};

} // namespace engine::ui
