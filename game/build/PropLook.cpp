/*
 * Makes coloured boxes out of one shared cube mesh and a cache of materials. Colour supplies the
 * material, and Box hangs a scaled cube under the parent. The mesh and the materials stay owned by
 * statics here, so callers must not delete them.
 */
#include "game/build/PropLook.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/BrickMeshBuilder.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Game {

namespace {

// A cube of one stud pitch, one brick high, without studs, standing on its origin.
engine::Mesh* Cube() {
    static std::unique_ptr<engine::Mesh> mesh = BrickMeshBuilder::Build({1, 1, 3, false});
    return mesh.get();
}

} // namespace

engine::GameObject* PropLook::Box(const std::string& name, engine::Transform* parent, const engine::Vector3& size,
                                  engine::Material* material) {
    engine::GameObject* look = engine::GameObject::Create(name, parent);
    const engine::Vector3 unit(BrickMeshBuilder::kPitch, 3.0f * BrickMeshBuilder::kPlateHeight,
                               BrickMeshBuilder::kPitch);
    // Dividing by the cube's own size turns a wanted size into a scale: two pitches wide gives an
    // x of 2.
    look->transform()->SetLocalScale(size / unit);
    look->AddComponent<engine::MeshFilter>()->sharedMesh = Cube();
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return look;
}

engine::Material* PropLook::Colour(const engine::Color& colour, const std::string& shader) {
    using Key = std::pair<std::string, std::vector<float>>;
    static std::map<Key, std::unique_ptr<engine::Material>> materials;
    // Looks up by exact colour values; changing a returned material repaints every prop that
    // shares it.
    auto& material = materials[{shader, {colour.r, colour.g, colour.b, colour.a}}];
    if (!material) {
        material = std::make_unique<engine::Material>(shader);
        material->color = colour;
    }
    return material.get();
}

} // namespace Game
