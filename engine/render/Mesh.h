#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

// Geometry asset: vertex positions with optional normals, uvs and colours, and one index
// list of triangles per sub-mesh (sub-mesh i draws with the renderer's material i).
// The backend uploads it again whenever `version()` changes.
class Mesh : public Object {
public:
    Mesh() = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color32>& colors32() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(const std::vector<Color>& colors);
    void SetColors32(std::vector<Color32> colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Indices in threes; false (nothing changed) when one is out of range or the count is not a multiple of 3.
    bool SetTriangles(std::vector<std::uint32_t> triangles, int subMesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    // Every sub-mesh's indices in order.
    std::vector<std::uint32_t> triangles() const;
    int triangleCount() const;

    // Smooth normals: each vertex the normalised sum of its faces' normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    void Clear();
    std::uint64_t version() const { return version_; }

private:
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colors_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

} // namespace engine
