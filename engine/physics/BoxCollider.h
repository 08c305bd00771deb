#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box collider: `center` and `size` in the object's local space.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    Vector3 center{0.0f};
    Vector3 size{1.0f};

    ColliderShape shape() const override;
};

} // namespace engine
