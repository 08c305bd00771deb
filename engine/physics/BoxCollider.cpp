/*
 * Copies the box's local centre and size, unscaled, into the description that shape() returns.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape described;
    described.kind = ColliderShape::Kind::Box;
    described.center = center;
    described.size = size;
    return described;
}

} // namespace engine
