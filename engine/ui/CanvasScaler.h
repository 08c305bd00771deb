#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

enum class ScaleMode {
    ConstantPixelSize,
    ScaleWithScreenSize
};

// Sets its root canvas's scale factor each layout pass. ScaleWithScreenSize blends the
// width and height ratios of the screen to the reference resolution in log space:
// match 0 follows the width, 1 the height.
class CanvasScaler : public UIBehaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f; // ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    float ScaleFor(const Vector2& screen) const;
};

} // namespace engine::ui
