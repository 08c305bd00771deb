/*
 * Tests a screen point against the mask's own rect; without a rect, every point passes.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectGeometry.h"

namespace engine::ui {

bool Mask::Contains(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return !rect || RectGeometry::Contains(*rect, screenPoint);
}

} // namespace engine::ui
