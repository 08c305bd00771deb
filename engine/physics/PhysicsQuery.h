#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace engine {

class Collider;
class PhysicsWorld;

// Ray casts and overlap tests against the Bullet world, filtered by layer mask and triggers.
class PhysicsQuery {
public:
    // Hits within maxDistance, nearest first; only the nearest one when `nearestOnly`.
    static std::vector<RaycastHit> Raycast(PhysicsWorld& world, const Ray& ray, float maxDistance, int layerMask,
                                           bool hitTriggers, bool nearestOnly);
    static bool RaycastCollider(PhysicsWorld& world, const Collider& collider, const Ray& ray, float maxDistance,
                                RaycastHit& hit);
    // Colliders overlapping the box, by instance id.
    static std::vector<Collider*> OverlapBox(PhysicsWorld& world, const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation, int layerMask, bool hitTriggers);
};

} // namespace engine
