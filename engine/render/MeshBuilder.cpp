/*
 * Collects solids as parallel vertex arrays plus one index list, which Build copies into a Mesh.
 * Each solid appends to the same arrays and wires its triangles with the indices that Add returns.
 * Faces with different normals do not share vertices, because a vertex carries a single normal.
 * Build leaves the arrays alone, so more solids can be added and built again.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace engine {

std::uint32_t MeshBuilder::Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(texcoord);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    triangles_.insert(triangles_.end(), {a, b, c});
}

// Corners must run in the order that makes cross(corner 1 - corner 0, corner 2 - corner 0) point
// along `normal`. The quad is split along the diagonal from corner 0 to corner 2.
void MeshBuilder::Quad(const Vector3& normal, const Vector3 (&corners)[4]) {
    const std::uint32_t a = Add(corners[0], normal, {0, 0});
    const std::uint32_t b = Add(corners[1], normal, {1, 0});
    const std::uint32_t c = Add(corners[2], normal, {1, 1});
    const std::uint32_t d = Add(corners[3], normal, {0, 1});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// Each side has its own 4 vertices, 24 in all. `low` must lie below `high` on every axis: swapping
// one axis would flip the winding while the normals stayed the same.
MeshBuilder& MeshBuilder::AddBox(const Vector3& low, const Vector3& high) {
    const float x0 = low.x, y0 = low.y, z0 = low.z, x1 = high.x, y1 = high.y, z1 = high.z;
    Quad({0, 1, 0}, {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}});
    Quad({0, -1, 0}, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}});
    Quad({1, 0, 0}, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}});
    Quad({-1, 0, 0}, {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}});
    Quad({0, 0, 1}, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}});
    Quad({0, 0, -1}, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}});
    return *this;
}

// Adds one centre vertex and three per segment: a rim vertex facing up for the cap, and a lower
// and an upper one facing outwards for the side. With 8 segments that is 25 vertices and 24
// triangles.
MeshBuilder& MeshBuilder::AddCylinder(const Vector3& base, float radius, float height, int segments) {
    const float top = base.y + height;
    const std::uint32_t centre = Add({base.x, top, base.z}, {0, 1, 0}, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim, lower, upper;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
        const Vector3 edge = base + out * radius;
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // Maps the unit circle into the 0 to 1 uv square: out.x of -1 gives 0 and 1 gives 1.
        rim.push_back(Add({edge.x, top, edge.z}, {0, 1, 0}, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f}));
        lower.push_back(Add(edge, out, {u, 0}));
        upper.push_back(Add({edge.x, top, edge.z}, out, {u, 1}));
    }
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // Wraps round so that the last segment joins the first.
        const std::size_t j = (i + 1) % rim.size();
        // Angles run from +x towards +z, so the next rim vertex comes before the current one:
        // cross(+z, +x) is +y and the cap faces up.
        Triangle(centre, rim[j], rim[i]);
        Triangle(lower[i], upper[j], lower[j]);
        Triangle(lower[i], upper[i], upper[j]);
    }
    return *this;
}

std::unique_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUVs(uv_);
    // Has to follow SetVertices; on a mesh without vertices these indices would be out of range
    // and refused.
    mesh->SetTriangles(triangles_);
    return mesh;
}

} // namespace engine
