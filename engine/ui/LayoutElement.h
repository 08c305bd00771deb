#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Sizes set by hand for layout: each size left at -1 gives no answer, so the object's
// other elements (text, image, groups) decide it; a set size overrides theirs, as this
// element has the higher priority. With ignoreLayout the parent's layout group leaves the
// object where it is.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority_; }
    void SetLayoutPriority(int priority) { priority_ = priority; }
    bool ignoreLayout() const override { return ignoreLayout_; }
    // Changes whether parent groups leave the object out; touches the hierarchy version.
    void SetIgnoreLayout(bool ignore);

private:
    int priority_ = 1;
    bool ignoreLayout_ = false;
};

} // namespace engine::ui
