/*
 * Builds a design's mesh on first request and owns it in one static map, so pointers from Get
 * dangle after Clear.
 */
#include "game/content/BrickMeshCache.h"

namespace Game {

std::map<std::string, std::unique_ptr<engine::Mesh>>& BrickMeshCache::Meshes() {
    static std::map<std::string, std::unique_ptr<engine::Mesh>> meshes;
    return meshes;
}

engine::Mesh* BrickMeshCache::Get(const std::string& designId, const BrickShape& shape) {
    auto& meshes = Meshes();
    auto it = meshes.find(designId);
    if (it != meshes.end()) return it->second.get();
    auto mesh = BrickMeshBuilder::Build(shape);
    // A rejected shape leaves no entry, so the design can still be built later from a valid one.
    if (!mesh) return nullptr;
    mesh->name = designId;
    return meshes.emplace(designId, std::move(mesh)).first->second.get();
}

int BrickMeshCache::size() { return static_cast<int>(Meshes().size()); }
void BrickMeshCache::Clear() { Meshes().clear(); }

} // namespace Game
