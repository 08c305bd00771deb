/*
 * Turns the enabled renderers into a sorted list of draw items for one camera. Collect drops
 * renderers by layer, empty rendering mask and view frustum, then adds an item per sub-mesh with
 * its material, queue and distance, and DrawsBefore settles the order. Items hold plain pointers,
 * so the list is good only while its renderers and materials live.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// A mesh renderer draws each sub-mesh of its mesh; other renderers draw once.
int SubMeshCount(const MeshRenderer* meshRenderer) {
    // Null here means some other kind of renderer, which draws once; a mesh renderer without a
    // mesh yields no items at all.
    if (!meshRenderer) return 1;
    const Mesh* mesh = meshRenderer->mesh();
    return mesh ? mesh->subMeshCount() : 0;
}

bool IsEffect(const Renderer& renderer) {
    return dynamic_cast<const ParticleSystem*>(&renderer) || dynamic_cast<const TrailRenderer*>(&renderer);
}

Material* MaterialFor(const Renderer& renderer, int subMesh) {
    const auto& materials = renderer.sharedMaterials;
    if (materials.empty()) return nullptr;
    // Sub-meshes past the end of the list share its last material: with two materials, sub-mesh 3
    // uses index 1.
    return materials[std::min(static_cast<size_t>(subMesh), materials.size() - 1)].get();
}

// Particles and trails (effects) blend whatever their material's shader is called.
int QueueOf(const Renderer& renderer, const Material* material, bool effect) {
    const int queue = material ? material->renderQueue() : renderer.defaultRenderQueue();
    // Lifts an effect to the transparent queue at least, and keeps a queue that is already later.
    return effect ? std::max(queue, RenderQueue::Transparent) : queue;
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    const bool aTransparent = a.queue >= RenderQueue::Transparent;
    const bool bTransparent = b.queue >= RenderQueue::Transparent;
    if (aTransparent != bTransparent) return bTransparent;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
    // Opaque items go nearest first, so the depth test can reject what they hide; transparent ones
    // go farthest first, so nearer ones blend over them. Distance decides only between equal
    // sorting orders.
    return aTransparent ? a.distance > b.distance : a.distance < b.distance;
}

// Bounds without size (a renderer that does not know its extent) are never culled.
bool Culled(const Bounds& bounds, const Frustum& frustum) {
    // One non-zero extent is enough for culling, so flat renderers are culled too.
    return glm::any(glm::notEqual(bounds.extents, Vector3(0.0f))) && !frustum.Intersects(bounds);
}

} // namespace

std::vector<DrawItem> DrawList::Collect(const Camera& camera) {
    std::vector<DrawItem> items;
    const Vector3 eye = camera.transform()->position();
    const Frustum frustum = Frustum::Of(camera);
    for (Renderer* renderer : Renderer::allRenderers()) {
        if (!camera.Sees(renderer->gameObject()->layer) || renderer->renderingLayerMask == 0) continue;
        const Bounds bounds = renderer->bounds();
        if (Culled(bounds, frustum)) continue;
        const float distance = glm::length(bounds.center - eye);
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const bool effect = !meshRenderer && IsEffect(*renderer);
        const int count = SubMeshCount(meshRenderer);
        for (int subMesh = 0; subMesh < count; ++subMesh) {
            Material* material = MaterialFor(*renderer, subMesh);
            const int queue = QueueOf(*renderer, material, effect);
            items.push_back({renderer, material, subMesh, queue, distance});
        }
    }
    // Stability keeps sub-meshes that tie on every key in the order they were added.
    std::stable_sort(items.begin(), items.end(), DrawsBefore);
    return items;
}

} // namespace engine
