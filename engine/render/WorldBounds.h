#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

// The axis-aligned box around a local box carried by a matrix.
inline Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local) {
    Bounds world;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const Vector3 point = Vector3(matrix * Vector4(local.center + local.extents * sign, 1.0f));
        if (first)
            world = Bounds(point, Vector3(0.0f));
        else
            world.Encapsulate(point);
        first = false;
    }
    return world;
}

} // namespace engine
