#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

// One mesh to combine, placed by a matrix into the combined mesh's space: its sub-mesh
// `subMeshIndex` (every sub-mesh when -1) goes into the combined sub-mesh `targetSubMesh`.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform{1.0f};
    int subMeshIndex = -1;
    int targetSubMesh = 0;
};

// Merges meshes into one: vertices moved by each entry's matrix (normals turned with it),
// and the entries' triangles gathered into their target sub-meshes (all into sub-mesh 0 by
// default). Missing uvs and colours of an entry are filled with zero uvs and white when
// another entry has them.
class MeshCombiner {
public:
    static void Combine(Mesh& target, const std::vector<CombineInstance>& entries);
};

} // namespace engine
