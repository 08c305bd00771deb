#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

#include <cstdint>

namespace engine {

class Mesh;
class Rigidbody;
struct RaycastHit;

// What a collider's shape is in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind {
        Box,
        Sphere,
        Mesh
    };
    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float radius = 0.5f;
    const Mesh* mesh = nullptr;
    std::uint64_t meshVersion = 0;
    bool convex = false;

    bool operator==(const ColliderShape&) const = default;
};

// A shape of its object in the physics world. While enabled on an active object it collides
// (or, as a trigger, only reports overlaps) and is hit by queries. It moves with the nearest
// enabled Rigidbody on its object or a parent; without one it is static. Follows negative scale.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) = default;

    bool isTrigger = false;

    // The body it moves with, or none (static).
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape at its object's current pose.
    Bounds bounds() const;
    // Casts `ray` against this collider alone; fills `hit` and returns true on a hit within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual ColliderShape shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
