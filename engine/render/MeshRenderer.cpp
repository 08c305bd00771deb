/*
 * Looks up the MeshFilter's mesh on each call, so a changed filter takes effect at once, and
 * derives world bounds from it; static initialisation registers both components.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SavedComponents.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/WorldBounds.h"

namespace engine {

namespace {
const bool kSavedTypesRegistered =
    SavedComponents::Register<MeshFilter>("MeshFilter") && SavedComponents::Register<MeshRenderer>("MeshRenderer");
} // namespace

Mesh* MeshRenderer::mesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* drawn = mesh();
    // Without a mesh, a zero-size box at the object's position.
    if (!drawn) return Bounds(transform()->position(), Vector3(0.0f));
    return TransformBounds(transform()->localToWorldMatrix(), drawn->bounds());
}

} // namespace engine
