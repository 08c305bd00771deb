#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A collider made of a shared mesh: its convex hull when `convex`, else its triangles.
// A concave mesh collider is static or a trigger; on a moving (non-kinematic) body it stays
// where the body's object is, like a kinematic shape, and logs a warning.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    Ref<Mesh> sharedMesh;
    bool convex = false;

    ColliderShape shape() const override;
};

} // namespace engine
