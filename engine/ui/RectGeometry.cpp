#include "engine/ui/RectGeometry.h"

#include <algorithm>

namespace engine::ui {

std::array<Vector3, 4> RectGeometry::WorldCorners(const RectTransform& rect) {
    Rect r = rect.rect();
    Matrix4x4 toWorld = rect.localToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)); };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(r.xMax(), r.yMax()), world(r.xMax(), r.yMin())};
}

Rect RectGeometry::ScreenRect(const RectTransform& rect) {
    auto corners = WorldCorners(rect);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x); maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y); maxY = std::max(maxY, c.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

Vector2 RectGeometry::ScreenCenter(const RectTransform& rect) { return ScreenRect(rect).center(); }

Vector2 RectGeometry::ScreenToLocal(const RectTransform& rect, const Vector2& screenPoint) {
    Vector4 local = rect.worldToLocalMatrix() * Vector4(screenPoint.x, screenPoint.y, 0.0f, 1.0f);
    return {local.x, local.y};
}

bool RectGeometry::Contains(const RectTransform& rect, const Vector2& screenPoint) {
    Rect r = rect.rect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vector2 local = ScreenToLocal(rect, screenPoint);
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

} // namespace engine::ui
