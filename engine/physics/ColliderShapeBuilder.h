#pragma once

#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {

// A Bullet shape made from a collider's description at a given (possibly negative) scale,
// with the centre offset it must be placed at, and the mesh data it reads.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    Vector3 offset{0.0f}; // scaled centre, in the object's rotated frame
    bool concave = false;
    float volume = 0.0f;
};

// Builds Bullet shapes for collider descriptions (scale is baked into the shape) and keeps the
// hull points of the meshes it has built.
class ColliderShapeBuilder {
public:
    // No shape (null) for a mesh collider without mesh or triangles.
    static BuiltShape Build(const ColliderShape& described, const Vector3& scale);
    // Forgets the hulls computed for meshes so far.
    static void ClearCache();
};

} // namespace engine
