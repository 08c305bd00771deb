/*
 * Derives the view planes from a camera's view-projection matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include "engine/render/Camera.h"

namespace engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
    const Matrix4x4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps x >= -w, so row 3 plus row 0 gives the left plane.
        planes_[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
}

Frustum Frustum::Of(const Camera& camera) { return Frustum(camera.projectionMatrix() * camera.worldToCameraMatrix()); }

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vector4& plane : planes_) {
        const Vector3 normal(plane);
        // How far the box extends along the normal, in the plane's own unnormalised scale.
        const float reach = glm::dot(bounds.extents, glm::abs(normal));
        if (glm::dot(normal, bounds.center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

} // namespace engine
