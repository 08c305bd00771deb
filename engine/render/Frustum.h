#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

class Camera;

// The six planes of what a camera sees (normals pointing inwards), for culling bounds.
class Frustum {
public:
    // The planes of clip space carried back through `viewProjection`.
    explicit Frustum(const Matrix4x4& viewProjection);
    static Frustum Of(const Camera& camera);

    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes_;
};

} // namespace engine
