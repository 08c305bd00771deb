#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray cast: the collider, the world point and surface normal, and the distance
// from the ray's origin. `triangleIndex` is the triangle of a concave mesh, else -1.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    int triangleIndex = -1;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

} // namespace engine
