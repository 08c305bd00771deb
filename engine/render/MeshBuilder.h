#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Collects flat-shaded solids (boxes, capped upright cylinders) into one mesh. Faces wind so
// that cross(b - a, c - a) points out of the solid: the engine's front-face winding.
class MeshBuilder {
public:
    // Adds the axis-aligned box between two corners: 12 triangles.
    MeshBuilder& AddBox(const Vector3& low, const Vector3& high);
    // Adds an upright cylinder standing on `base` with its top cap (no bottom): 3 triangles per segment.
    MeshBuilder& AddCylinder(const Vector3& base, float radius, float height, int segments);
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // The mesh of everything added so far.
    std::unique_ptr<Mesh> Build() const;

private:
    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(const Vector3& normal, const Vector3 (&corners)[4]);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
};

} // namespace engine
