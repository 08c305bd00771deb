#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

// Vertex attribute slots shared by the mesh buffers and the shaders.
enum GlAttribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

// A mesh uploaded to GL: one vertex array with interleaved attributes and one index
// buffer holding every sub-mesh.
struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    struct Range {
        GLsizei count = 0;
        size_t offset = 0;  // in bytes
    };
    std::vector<Range> subMeshes;
};

// GL buffers of Mesh assets, uploaded on first use and again when their version changes,
// freed when the asset dies.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& Get(const Mesh& mesh);
    void Sweep();

private:
    struct Entry {
        Ref<Mesh> mesh;
        std::uint64_t version = 0;
        GlMesh buffers;
    };
    static void Upload(const Mesh& mesh, GlMesh& buffers);
    static void Free(GlMesh& buffers);

    std::unordered_map<int, Entry> meshes_;
};

} // namespace engine::gl
