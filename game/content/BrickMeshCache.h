#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/content/BrickMeshBuilder.h"

namespace Game {

// One mesh per brick design id, built on first request and shared by every renderer of
// that design until Clear.
class BrickMeshCache {
public:
    // The design's mesh; a design asked again with another shape keeps its first mesh.
    // None for a shape Build rejects.
    static engine::Mesh* Get(const std::string& designId, const BrickShape& shape);
    static int size();
    static void Clear();

private:
    static std::map<std::string, std::unique_ptr<engine::Mesh>>& Meshes();
};

} // namespace Game
