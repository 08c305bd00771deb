#pragma once

#include <optional>
#include <string>

#include "game/content/BrickMeshBuilder.h"

namespace Game {

// The shape of each brick design id, so that meshes can be asked for by name:
// Resources::Load<Mesh>("BrickMesh/<design id>") builds the design's mesh once.
class BrickShapes {
public:
    static constexpr const char* kMeshPrefix = "BrickMesh/";

    // Sets the shape of a design (a later registration replaces an earlier one).
    static void Register(const std::string& designId, const BrickShape& shape);
    static std::optional<BrickShape> Find(const std::string& designId);
    // "BrickMesh/<design id>".
    static std::string MeshPath(const std::string& designId) { return kMeshPrefix + designId; }
};

} // namespace Game
