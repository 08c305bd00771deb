#pragma once

#include <array>

#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"

namespace engine::ui {

// Screen-space geometry of rect transforms (a root canvas maps its space to screen pixels).
class RectGeometry {
public:
    // Corners in world (screen) space: bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector3, 4> WorldCorners(const RectTransform& rect);
    // Axis-aligned bounds of the corners.
    static Rect ScreenRect(const RectTransform& rect);
    static Vector2 ScreenCenter(const RectTransform& rect);
    static bool Contains(const RectTransform& rect, const Vector2& screenPoint);
    // A screen point in the rect's local space.
    static Vector2 ScreenToLocal(const RectTransform& rect, const Vector2& screenPoint);
};

} // namespace engine::ui
