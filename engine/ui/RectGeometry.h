#pragma once

#include <array>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// Screen geometry of rect transforms: an overlay canvas maps its space to screen pixels; camera
// and world canvases are seen through their event camera.
class RectGeometry {
public:
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector3, 4> WorldCorners(const RectTransform& rect);
    // Axis-aligned screen bounds of the corners.
    static Rect ScreenRect(const RectTransform& rect);
    static Vector2 ScreenCenter(const RectTransform& rect);
    static bool Contains(const RectTransform& rect, const Vector2& screenPoint);
    // A screen point in the rect's local space.
    static Vector2 ScreenToLocal(const RectTransform& rect, const Vector2& screenPoint);
    // Where the line of sight of a screen point meets the rect's plane: through `camera`, or
    // straight along +z from the screen point as a world point without one. None when the line
    // runs along the plane or (with a camera) meets it behind the camera.
    static std::optional<Vector3> ScreenPointOnPlane(const RectTransform& rect, const Vector2& screenPoint,
                                                     const Camera* camera);
    // The camera a rect's root canvas is seen through (its event camera), or none for overlays.
    static const Camera* RenderCameraOf(const RectTransform& rect);

private:
    // A screen point in the rect's local space, none when its line of sight misses the plane.
    static std::optional<Vector2> LocalPoint(const RectTransform& rect, const Vector2& screenPoint);
};

} // namespace engine::ui
