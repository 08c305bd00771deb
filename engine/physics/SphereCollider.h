#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere collider: `center` in local space; `radius` grows with the largest axis of the scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    Vector3 center{0.0f};
    float radius = 0.5f;

    ColliderShape shape() const override;
};

} // namespace engine
