/*
 * Describes the shared mesh by pointer and version, so a changed mesh compares unequal; without
 * one, null and zero.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

ColliderShape MeshCollider::shape() const {
    ColliderShape described;
    described.kind = ColliderShape::Kind::Mesh;
    described.mesh = sharedMesh.get();
    described.meshVersion = sharedMesh ? sharedMesh->version() : 0;
    described.convex = convex;
    return described;
}

} // namespace engine
