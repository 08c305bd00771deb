/*
 * Keeps GL copies of meshes, keyed by instance id, and refreshes them when a mesh's version
 * changes. Get is the way in: it uploads when needed and returns vertex arrays and index ranges
 * ready for drawing. Each mesh has two vertex arrays over the same buffers, and the instanced one
 * also reads per-instance records from a single buffer shared by the whole cache. The GL context
 * must be current for the calls here, including Sweep and the destructor.
 */
#include "engine/gl/GlMeshCache.h"

namespace engine::gl {

namespace {

// One vertex as it lies in the buffer. BindVertices takes its offsets and stride from this struct,
// so a changed field type needs a matching change there.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

// Positions decide the vertex count. Where another array is shorter, its missing entries become a
// zero normal, a zero uv or opaque white, so a mesh without colours is not darkened.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    const size_t count = mesh.vertices().size();
    std::vector<Vertex> vertices(count);
    for (size_t i = 0; i < count; ++i) {
        vertices[i].position = mesh.vertices()[i];
        vertices[i].normal = i < mesh.normals().size() ? mesh.normals()[i] : Vector3(0.0f);
        vertices[i].uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2(0.0f);
        vertices[i].color = i < mesh.colors32().size() ? mesh.colors32()[i] : Color32{255, 255, 255, 255};
    }
    return vertices;
}

// Describes one attribute of a Record. GL stores it in the bound vertex array together with the
// buffer then bound to GL_ARRAY_BUFFER, so both must be bound first. Divisor 0 advances per
// vertex, 1 per instance.
template <class Record>
void Attribute(GLuint slot, GLint size, GLenum type, GLboolean normalise, size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalise, sizeof(Record), reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(slot, divisor);
}

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : meshes_) Free(entry.buffers);
    if (instances_) glDeleteBuffers(1, &instances_);
}

// Created on first request, so the name exists before the first instanced vertex array refers to
// it.
GLuint GlMeshCache::instanceBuffer() {
    if (!instances_) glGenBuffers(1, &instances_);
    return instances_;
}

void GlMeshCache::Free(GlMesh& buffers) {
    // GL ignores the name 0, so an entry that was never uploaded can be freed as well.
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteVertexArrays(1, &buffers.instancedVertexArray);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
    buffers = GlMesh{};
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& buffers) {
    // The names are made once; a later upload replaces the contents under the same names, and the
    // vertex arrays stay valid.
    if (!buffers.vertexArray) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenVertexArrays(1, &buffers.instancedVertexArray);
        glGenBuffers(1, &buffers.vertices);
        glGenBuffers(1, &buffers.indices);
    }
    const std::vector<Vertex> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const std::vector<std::uint32_t> indices = mesh.triangles();
    // Filled through another target: the element binding belongs to the vertex arrays below.
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffers.indices);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);

    glBindVertexArray(buffers.vertexArray);
    BindVertices(buffers);
    glBindVertexArray(buffers.instancedVertexArray);
    BindVertices(buffers);
    BindInstances();
    // Unbound so that later element buffer bindings cannot change this mesh's vertex array.
    glBindVertexArray(0);

    buffers.subMeshes.clear();
    size_t offset = 0;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const size_t count = mesh.GetTriangles(subMesh).size();
        // Ranges follow one another in the index buffer, which relies on triangles() listing the
        // sub-meshes in order. Sub-meshes of 6 and 12 indices give offsets of 0 and 24 bytes.
        buffers.subMeshes.push_back({static_cast<GLsizei>(count), offset * sizeof(std::uint32_t)});
        offset += count;
    }
}

// Into the bound vertex array: the mesh's interleaved attributes and its index buffer.
void GlMeshCache::BindVertices(const GlMesh& buffers) {
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    Attribute<Vertex>(kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    Attribute<Vertex>(kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
    Attribute<Vertex>(kUv, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    Attribute<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
}

// Into the bound vertex array: one GlInstance record per instance (matrices by columns).
void GlMeshCache::BindInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer());
    // A matrix attribute takes one slot per column: the model matrix fills slots 4 to 7 and the
    // normal matrix 8 to 10, just below the tint at 11.
    for (GLuint column = 0; column < 4; ++column)
        Attribute<GlInstance>(kModel + column, 4, GL_FLOAT, GL_FALSE,
                              offsetof(GlInstance, model) + column * sizeof(Vector4), 1);
    for (GLuint column = 0; column < 3; ++column)
        Attribute<GlInstance>(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE,
                              offsetof(GlInstance, normalMatrix) + column * sizeof(Vector3), 1);
    Attribute<GlInstance>(kTint, 4, GL_FLOAT, GL_FALSE, offsetof(GlInstance, tint), 1);
}

// The returned reference stays valid while other meshes are added, since unordered_map does not
// move its elements, but not after a Sweep that removes this entry.
const GlMesh& GlMeshCache::Get(const Mesh& mesh) {
    Entry& entry = meshes_[mesh.GetInstanceID()];
    if (!entry.mesh) entry.mesh = const_cast<Mesh*>(&mesh);
    if (entry.version != mesh.version()) {
        Upload(mesh, entry.buffers);
        entry.version = mesh.version();
    }
    return entry.buffers;
}

// Frees entries whose mesh reference no longer holds an object; erase returns the next entry, so
// the loop advances in only one of its branches.
void GlMeshCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh) {
            ++it;
            continue;
        }
        Free(it->second.buffers);
        it = meshes_.erase(it);
    }
}

} // namespace engine::gl
