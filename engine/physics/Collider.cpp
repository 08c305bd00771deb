/*
 * Connects a collider component to the physics world and answers questions about that one
 * collider. Enabling adds it to the world and disabling removes it, and Raycast reports a miss for
 * a collider the world does not contain. bounds() needs no world: it works from the virtual
 * shape() and the object's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/PhysicsSavedTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

namespace {

const bool kSavedTypesRegistered = PhysicsSavedTypes::Register();

Bounds BoundsOfPoints(const std::vector<Vector3>& points) {
    Bounds box;
    if (points.empty()) return box;
    // Starting from the first point keeps the default box out of the result.
    box.SetMinMax(points.front(), points.front());
    for (const Vector3& point : points) box.Encapsulate(point);
    return box;
}

std::vector<Vector3> Corners(const Vector3& low, const Vector3& high) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick a side per axis: i = 5 (binary 101) gives high.x, low.y, high.z.
        corners.emplace_back(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    }
    return corners;
}

} // namespace

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::Get().AttachedBody(*this); }

Bounds Collider::bounds() const {
    const ColliderShape described = shape();
    const Transform& at = *transform();
    std::vector<Vector3> local;
    switch (described.kind) {
    case ColliderShape::Kind::Box:
        local = Corners(described.center - described.size * 0.5f, described.center + described.size * 0.5f);
        break;
    case ColliderShape::Kind::Sphere: {
        const Vector3 scale = glm::abs(at.lossyScale());
        // A sphere stays round, so the largest axis decides: radius 0.5 at scale (1, -3, 2)
        // becomes 1.5, a box 3 wide.
        const float radius = described.radius * std::max({scale.x, scale.y, scale.z});
        return Bounds(at.TransformPoint(described.center), Vector3(radius * 2.0f));
    }
    case ColliderShape::Kind::Mesh:
        if (described.mesh) local = described.mesh->vertices();
        break;
    }
    // A missing or empty mesh gives a zero-sized box at the object's position.
    if (local.empty()) return Bounds(at.position(), Vector3(0.0f));
    const Matrix4x4 toWorld = at.localToWorldMatrix();
    for (Vector3& point : local) point = Vector3(toWorld * Vector4(point, 1.0f));
    return BoundsOfPoints(local);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (!world.Contains(*this)) return false;
    // Brings the world up to date before the ray is cast.
    world.Sync(false);
    return PhysicsQuery::RaycastCollider(world, *this, ray, maxDistance, hit);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

} // namespace engine
