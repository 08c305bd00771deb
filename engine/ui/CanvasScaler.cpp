/*
 * Computes a canvas scale factor from a screen size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(const Vector2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
        screen.x <= 0 || screen.y <= 0)
        return scaleFactor;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    // At double the reference width and equal height the logs are 1 and 0, so match 0.5 gives
    // 2^0.5, about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

} // namespace engine::ui
