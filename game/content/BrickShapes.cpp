/*
 * Keeps brick shapes by design id and plugs a loader into the engine's resources that builds a
 * mesh from the registered shape.
 */
#include "game/content/BrickShapes.h"

#include <map>

#include "engine/core/Resources.h"

namespace Game {

namespace {

std::map<std::string, BrickShape>& Shapes() {
    // Being local to the function, the map is created on first use, so static initializers
    // elsewhere can register shapes.
    static std::map<std::string, BrickShape> shapes;
    return shapes;
}

std::unique_ptr<engine::Mesh> LoadBrickMesh(const std::string& path) {
    const std::string prefix = BrickShapes::kMeshPrefix;
    // Other mesh paths get null here; "BrickMesh/abc" goes on as design "abc".
    if (path.rfind(prefix, 0) != 0) return nullptr;
    const std::string designId = path.substr(prefix.size());
    const auto shape = BrickShapes::Find(designId);
    auto mesh = shape ? BrickMeshBuilder::Build(*shape) : nullptr;
    if (mesh) mesh->name = designId;
    return mesh;
}

// Initializing this constant is what registers the loader.
const bool kLoaderRegistered = [] {
    engine::Resources::RegisterLoader<engine::Mesh>(&LoadBrickMesh);
    return true;
}();

} // namespace

void BrickShapes::Register(const std::string& designId, const BrickShape& shape) { Shapes()[designId] = shape; }

std::optional<BrickShape> BrickShapes::Find(const std::string& designId) {
    auto found = Shapes().find(designId);
    if (found == Shapes().end()) return std::nullopt;
    return found->second;
}

} // namespace Game
