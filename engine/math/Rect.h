/*
 * A rectangle value kept as one corner and a size, with the far edges computed on demand.
 * Containment includes the minimum edges and excludes the maximum ones, so a point on the border
 * of two adjoining rectangles belongs to one of them. Rectangles that only touch do not overlap.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned rectangle: position of the minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // With x = 0 and width = 10, 0 is inside and 10 is not; a zero or negative size contains
    // nothing.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        // The corners are not reordered, so swapped ones give a negative size.
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
