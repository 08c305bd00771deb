/*
 * Merges the meshes of many objects into one mesh on a new object. Bake first gathers combine
 * entries, materials and source renderers, and creates or disables nothing until it knows that
 * there is something to combine. A material's slot number serves both as target sub-mesh and as
 * index into the new renderer's material list, which keeps the two aligned. BakeQueue runs the
 * same path for a queue and empties it only on success.
 */
#include "engine/render/MeshBaker.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/BakedMesh.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

// Each entry's targetSubMesh is an index into `materials`; `sources` lists the renderers to
// disable afterwards.
struct BakeInput {
    std::vector<CombineInstance> entries;
    std::vector<Ref<Material>> materials;
    std::vector<MeshRenderer*> sources;
};

// Returns the material's index, appending it on first sight: A, B, A give slots 0, 1, 0. Null is
// matched like any other value and gets a slot of its own.
int MaterialSlot(std::vector<Ref<Material>>& materials, Material* material) {
    const auto found = std::find_if(materials.begin(), materials.end(),
                                    [material](const Ref<Material>& each) { return each.get() == material; });
    if (found != materials.end()) return static_cast<int>(found - materials.begin());
    materials.emplace_back(material);
    return static_cast<int>(materials.size()) - 1;
}

void AddRenderer(BakeInput& input, MeshRenderer& renderer, const Matrix4x4& toParent) {
    const Mesh* mesh = renderer.mesh();
    // A renderer skipped here never reaches `sources`, so it stays enabled.
    if (!mesh || mesh->vertexCount() == 0 || renderer.sharedMaterials.empty()) return;
    // Applied right to left: mesh space to world, then world to the parent's space.
    const Matrix4x4 placed = toParent * renderer.transform()->localToWorldMatrix();
    const std::size_t last = renderer.sharedMaterials.size() - 1;
    for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
        // Sub-meshes beyond the list reuse the last material: three sub-meshes with two materials
        // take 0, 1, 1, and the last two end up in one combined sub-mesh. The check for an empty
        // list above keeps `last` from wrapping.
        Material* material = renderer.sharedMaterials[std::min(static_cast<std::size_t>(subMesh), last)].get();
        input.entries.push_back({mesh, placed, subMesh, MaterialSlot(input.materials, material)});
    }
    input.sources.push_back(&renderer);
}

} // namespace

GameObject* MeshBaker::Bake(const std::vector<GameObject*>& objects, Transform* parent) {
    BakeInput input;
    // With no parent the identity leaves the vertices in world space.
    const Matrix4x4 toParent = parent ? parent->worldToLocalMatrix() : Matrix4x4(1.0f);
    for (GameObject* object : objects)
        if (auto* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr)
            AddRenderer(input, *renderer, toParent);
    if (input.sources.empty()) return nullptr;

    GameObject* result = GameObject::Create(gameObject()->name + "-mesh", parent);
    result->layer = gameObject()->layer;
    auto* holder = result->AddComponent<BakedMesh>();
    holder->mesh = std::make_shared<Mesh>();
    holder->mesh->name = result->name;
    MeshCombiner::Combine(*holder->mesh, input.entries);
    // The filter gets only the raw pointer; the shared ownership stays with the BakedMesh on the
    // same object.
    result->AddComponent<MeshFilter>()->sharedMesh = holder->mesh.get();
    auto* renderer = result->AddComponent<MeshRenderer>();
    renderer->sharedMaterials = input.materials;
    for (MeshRenderer* source : input.sources) source->SetEnabled(false);
    resultSceneObject = result;
    targetRenderer = renderer;
    return result;
}

void MeshBaker::ClearResult() {
    resultSceneObject = nullptr;
    targetRenderer = nullptr;
}

GameObject* MeshBaker::BakeQueue(std::vector<Ref<GameObject>>& queue, Transform* parent) {
    std::vector<GameObject*> objects;
    for (const auto& object : queue)
        if (object) objects.push_back(object.get());
    GameObject* result = Bake(objects, parent);
    // Returns before the clear, so a queue that gave nothing can be baked again later.
    if (!result) return nullptr;
    // Drops the fields that Bake has just set, so the return value is the caller's only handle on
    // the object.
    ClearResult();
    queue.clear();
    return result;
}

} // namespace engine
