#include "engine/gl/GlMeshCache.h"

namespace engine::gl {

namespace {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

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

void Attribute(GLuint slot, GLint size, GLenum type, GLboolean normalise, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalise, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : meshes_) Free(entry.buffers);
}

void GlMeshCache::Free(GlMesh& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
    buffers = GlMesh{};
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& buffers) {
    if (!buffers.vertexArray) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertices);
        glGenBuffers(1, &buffers.indices);
    }
    glBindVertexArray(buffers.vertexArray);
    const std::vector<Vertex> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    Attribute(kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    Attribute(kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
    Attribute(kUv, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    Attribute(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));

    const std::vector<std::uint32_t> indices = mesh.triangles();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    buffers.subMeshes.clear();
    size_t offset = 0;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const size_t count = mesh.GetTriangles(subMesh).size();
        buffers.subMeshes.push_back({static_cast<GLsizei>(count), offset * sizeof(std::uint32_t)});
        offset += count;
    }
    glBindVertexArray(0);
}

const GlMesh& GlMeshCache::Get(const Mesh& mesh) {
    Entry& entry = meshes_[mesh.GetInstanceID()];
    if (!entry.mesh) entry.mesh = const_cast<Mesh*>(&mesh);
    if (entry.version != mesh.version()) {
        Upload(mesh, entry.buffers);
        entry.version = mesh.version();
    }
    return entry.buffers;
}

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
