#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

enum class FitMode {
    Unconstrained,
    MinSize,
    PreferredSize
};

// Sizes its own rect to the minimum or preferred size of its layout elements.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool controlsSelf() const override { return true; }
};

} // namespace engine::ui
