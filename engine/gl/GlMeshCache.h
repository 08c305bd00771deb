#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

// Vertex attribute slots shared by the mesh buffers and the shaders.
enum GlAttribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kModel = 4,
    kNormalMatrix = 8,
    kTint = 11
};

// What one copy of a mesh in an instanced draw brings.
struct GlInstance {
    Matrix4x4 model;
    glm::mat3 normalMatrix;
    Vector4 tint;
};

// A mesh uploaded to GL: one vertex array with interleaved attributes and one index
// buffer holding every sub-mesh.
struct GlMesh {
    GLuint vertexArray = 0;
    GLuint instancedVertexArray = 0; // the same plus GlInstance attributes from the instance buffer
    GLuint vertices = 0;
    GLuint indices = 0;
    struct Range {
        GLsizei count = 0;
        size_t offset = 0; // in bytes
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
    // The buffer the instanced vertex arrays read GlInstance records from; filled per draw.
    GLuint instanceBuffer();

private:
    struct Entry {
        Ref<Mesh> mesh;
        std::uint64_t version = 0;
        GlMesh buffers;
    };
    void Upload(const Mesh& mesh, GlMesh& buffers);
    static void BindVertices(const GlMesh& buffers);
    void BindInstances();
    static void Free(GlMesh& buffers);

    std::unordered_map<int, Entry> meshes_;
    GLuint instances_ = 0;
};

} // namespace engine::gl
