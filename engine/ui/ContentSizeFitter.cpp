/*
 * Resizes the fitter's own rect on one axis per call, axis 0 being horizontal and any other
 * vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = rectTransform();
    // An unconstrained axis keeps its present size.
    if (fit == FitMode::Unconstrained || !rect) return;
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

} // namespace engine::ui
