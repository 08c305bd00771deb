#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

// The axis-aligned box around a local box carried by an affine matrix: the centre carried, each
// world half size the sum of the local half sizes weighed by the matrix's absolute entries.
inline Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local) {
    Bounds world;
    world.center = Vector3(matrix * Vector4(local.center, 1.0f));
    for (int axis = 0; axis < 3; ++axis) {
        world.extents += glm::abs(Vector3(matrix[axis])) * local.extents[axis];
    }
    return world;
}

} // namespace engine
