/*
 * Holds the geometry arrays and keeps the bounds and version in step with them. Setters replace a
 * whole array and raise the version, which tells the backend to upload again. Vertices must be set
 * before triangles, because SetTriangles checks indices against the vertex count at that moment.
 * Bounds follow each change of vertices, while normals are computed only on request.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Changed();
}

// The version rises once, in SetColors32, after the whole array is converted.
void Mesh::SetColors(const std::vector<Color>& colors) {
    std::vector<Color32> converted;
    converted.reserve(colors.size());
    for (const Color& color : colors) converted.push_back(Color32::From(color));
    SetColors32(std::move(converted));
}

void Mesh::SetColors32(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, even for a count of 0. Growing adds empty lists; shrinking
    // drops the last ones.
    subMeshes_.resize(static_cast<size_t>(std::max(1, count)));
    Changed();
}

// All checks run before the assignment, so a refused list leaves the old one in place. With 4
// vertices, index 3 passes and 4 is refused; an empty list passes and empties the sub-mesh.
bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount() || triangles.size() % 3 != 0) return false;
    const auto limit = static_cast<std::uint32_t>(vertices_.size());
    if (std::any_of(triangles.begin(), triangles.end(), [limit](std::uint32_t index) { return index >= limit; }))
        return false;
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    Changed();
    return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the reference returned for a bad index outlives the call.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& indices : subMeshes_) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

int Mesh::triangleCount() const {
    size_t count = 0;
    for (const auto& indices : subMeshes_) count += indices.size() / 3;
    return static_cast<int>(count);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3(0.0f));
    for (const auto& indices : subMeshes_) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3& a = vertices_[indices[i]];
            // Left unnormalised on purpose: the length is twice the triangle's area, so larger
            // faces weigh more in the sum.
            const Vector3 face = glm::cross(vertices_[indices[i + 1]] - a, vertices_[indices[i + 2]] - a);
            for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += face;
        }
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex with no faces, or whose faces cancel out, has length 0 and gets an upward
        // normal instead of a division by zero.
        normal = length > 0.0f ? normal / length : Vector3(0.0f, 1.0f, 0.0f);
    }
    SetNormals(std::move(normals));
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds();
    if (vertices_.empty()) return;
    // Starts from a real vertex, not zero, so the box does not stretch to the origin: x values 3
    // and 5 give 3 to 5.
    Vector3 low = vertices_.front(), high = vertices_.front();
    for (const Vector3& vertex : vertices_) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds_.SetMinMax(low, high);
}

// The version keeps rising rather than restarting, so an emptied mesh still counts as changed. One
// empty sub-mesh is kept.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    Changed();
}

} // namespace engine
