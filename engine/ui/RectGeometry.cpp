/*
 * Converts between screen points and rect transforms by way of world space. RenderCameraOf decides
 * the route: with a camera, points are projected or cast as rays onto the rect's plane; without
 * one, world x and y are taken as screen pixels. LocalPoint is the shared step behind
 * ScreenToLocal and Contains, which differ in how they treat a miss.
 */
#include "engine/ui/RectGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

std::array<Vector3, 4> RectGeometry::WorldCorners(const RectTransform& rect) {
    Rect r = rect.rect();
    Matrix4x4 toWorld = rect.localToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)); };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(r.xMax(), r.yMax()), world(r.xMax(), r.yMin())};
}

Rect RectGeometry::ScreenRect(const RectTransform& rect) {
    const Camera* camera = RenderCameraOf(rect);
    auto corners = WorldCorners(rect);
    if (camera)
        for (auto& c : corners) c = camera->WorldToScreenPoint(c);
    // Bounds start from a real corner, not zero, so a rect far from the screen origin is not
    // stretched to include it.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

Vector2 RectGeometry::ScreenCenter(const RectTransform& rect) { return ScreenRect(rect).center(); }

// A miss returns (0, 0), the same as a true hit at the local origin; Contains reads LocalPoint
// itself to tell them apart.
Vector2 RectGeometry::ScreenToLocal(const RectTransform& rect, const Vector2& screenPoint) {
    return LocalPoint(rect, screenPoint).value_or(Vector2(0.0f));
}

bool RectGeometry::Contains(const RectTransform& rect, const Vector2& screenPoint) {
    Rect r = rect.rect();
    // An empty rect contains nothing, although the inclusive edge tests below would accept a point
    // exactly on it.
    if (r.width <= 0 || r.height <= 0) return false;
    const std::optional<Vector2> local = LocalPoint(rect, screenPoint);
    return local && local->x >= r.xMin() && local->x <= r.xMax() && local->y >= r.yMin() && local->y <= r.yMax();
}

std::optional<Vector2> RectGeometry::LocalPoint(const RectTransform& rect, const Vector2& screenPoint) {
    const Camera* camera = RenderCameraOf(rect);
    const std::optional<Vector3> world =
        camera ? ScreenPointOnPlane(rect, screenPoint, camera) : std::optional<Vector3>(Vector3(screenPoint, 0.0f));
    if (!world) return std::nullopt;
    const Vector4 local = rect.worldToLocalMatrix() * Vector4(*world, 1.0f);
    return Vector2(local.x, local.y);
}

std::optional<Vector3> RectGeometry::ScreenPointOnPlane(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    const Ray ray =
        camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0.0f), Vector3(0.0f, 0.0f, 1.0f)};
    const Vector3 normal = rect.rotation() * Vector3(0.0f, 0.0f, -1.0f);
    const float facing = glm::dot(ray.direction, normal);
    // A line of sight almost parallel to the plane would divide by nearly zero.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // The sign of the normal cancels out. Without a camera, an unrotated rect at z = 10 gives -10
    // / -1 = 10; one at z = -5 gives -5, which is accepted because only camera rays must run
    // forward.
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    if (camera && distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

// Nested canvases use the root canvas's camera. A rect under no canvas gets null and is handled
// like an overlay.
const Camera* RectGeometry::RenderCameraOf(const RectTransform& rect) {
    const auto* canvas = rect.gameObject()->GetComponentInParent<Canvas>(true);
    return canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
}

} // namespace engine::ui
