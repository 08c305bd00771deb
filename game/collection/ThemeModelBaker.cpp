/*
 * Bakes queued objects into one mesh in two steps: AddDeleteGameObjects fills sources_, and Apply
 * combines them. ClearBake has to come between models, or the next Apply would merge the old
 * sources again and replace the mesh on the same result object.
 */
#include "game/collection/ThemeModelBaker.h"

#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

namespace {

engine::MeshRenderer* DrawnMesh(const engine::GameObject* object) {
    auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer && renderer->mesh() ? renderer : nullptr;
}

engine::Color SourceColour(const engine::MeshRenderer& renderer) {
    const engine::Material* material = renderer.sharedMaterial();
    return material ? material->color : engine::Color::white();
}

} // namespace

bool ThemeModelBaker::AddDeleteGameObjects(const std::vector<engine::GameObject*>& objects, bool disableSources) {
    bool added = false;
    for (engine::GameObject* object : objects) {
        engine::MeshRenderer* renderer = DrawnMesh(object);
        if (!renderer) continue;
        sources_.emplace_back(object);
        // Apply still accepts a disabled renderer, because DrawnMesh looks only at its mesh.
        if (disableSources) renderer->SetEnabled(false);
        added = true;
    }
    return added;
}

engine::GameObject* ThemeModelBaker::Apply(bool sourceColours) {
    std::vector<engine::CombineInstance> entries;
    std::vector<engine::Color> colours;
    const engine::Matrix4x4 toBaker = transform()->worldToLocalMatrix();
    for (const auto& source : sources_) {
        // Tested again because a source may have gone or lost its mesh since it was queued.
        const engine::MeshRenderer* renderer = DrawnMesh(source.get());
        if (!renderer) continue;
        // Takes vertices from the source's space through world space into the baker's, as the
        // result is the baker's child.
        entries.push_back({renderer->mesh(), toBaker * renderer->transform()->localToWorldMatrix()});
        // One colour per vertex, in the order of the entries: a mesh of 24 vertices adds 24 equal
        // colours.
        colours.insert(colours.end(), renderer->mesh()->vertexCount(),
                       sourceColours ? SourceColour(*renderer) : engine::Color::white());
    }
    auto mesh = std::make_unique<engine::Mesh>();
    engine::MeshCombiner::Combine(*mesh, entries);
    mesh->SetColors(colours);
    if (!result_) {
        result_ = engine::GameObject::Create("CombinedMesh", transform());
        result_->AddComponent<engine::MeshFilter>();
        result_->AddComponent<engine::MeshRenderer>();
    }
    if (!material_) material_ = std::make_unique<engine::Material>("Standard");
    result_->GetComponent<engine::MeshFilter>()->sharedMesh = mesh.get();
    result_->GetComponent<engine::MeshRenderer>()->sharedMaterials = {material_.get()};
    // The baker keeps ownership of each mesh, so it must outlive the results that draw them,
    // detached ones included.
    meshes_.push_back(std::move(mesh));
    return result_.get();
}

void ThemeModelBaker::ClearBake() {
    result_ = nullptr;
    sources_.clear();
}

} // namespace Game
