/*
 * Holds an axis-aligned box as centre and half size and works out the corners on demand, so the
 * methods that grow or test it go through min and max.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned box: centre and half size.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& middle, const Vector3& size) : center(middle), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& low, const Vector3& high) {
        center = (low + high) * 0.5f;
        extents = (high - low) * 0.5f;
    }
    // The old box stays inside the new one, even a default one, which is the origin point: adding
    // (2, 0, 0) to it gives centre (1, 0, 0) and extents (1, 0, 0).
    void Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }
    bool Contains(const Vector3& point) const {
        return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
    }
};

} // namespace engine
