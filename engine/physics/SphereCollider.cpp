/*
 * Copies the sphere's local centre and radius, unscaled, into a ColliderShape marked as a sphere.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    ColliderShape described;
    described.kind = ColliderShape::Kind::Sphere;
    described.center = center;
    described.radius = radius;
    return described;
}

} // namespace engine
