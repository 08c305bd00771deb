/*
 * Submits the mesh of the object's own MeshFilter again in each LateUpdate, and draws nothing when
 * the filter or its mesh is absent.
 */
#include "game/build/DrawModelOutline.h"

#include "engine/render/Gizmos.h"
#include "engine/render/MeshFilter.h"

namespace Game {

void DrawModelOutline::LateUpdate() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const engine::Transform* at = transform();
    engine::Gizmos::DrawWireMesh(filter->sharedMesh.get(), at->position(), at->rotation(), at->localScale(), kColor);
}

} // namespace Game
