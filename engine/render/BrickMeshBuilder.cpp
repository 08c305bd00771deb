/*
 * Builds a brick mesh from one box and, if the shape asks for them, a grid of studs on its top
 * face. Build turns stud and plate counts into sizes, and the helpers append vertices and indices
 * to one MeshData, whose arrays are then moved into the Mesh. TriangleCount reaches the total by
 * arithmetic alone, so it has to change together with the helpers.
 */
#include "engine/render/BrickMeshBuilder.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kBoxTriangles = 12;
constexpr int kStudTriangles = BrickMeshBuilder::kStudSegments * 3; // two per side quad, one per top wedge

// The vertex arrays grow in step, so one index picks the position, normal and texture coordinate
// of the same vertex.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }
};

// A quad whose corners run so that cross(b - a, c - a) points along its normal: the
// engine's front-face winding.
void Quad(MeshData& data, const Vector3& normal, const Vector3 (&corners)[4]) {
    // Each quad gets its own four vertices, because faces that meet at a corner need different
    // normals there.
    const std::uint32_t a = data.Add(corners[0], normal, {0, 0});
    const std::uint32_t b = data.Add(corners[1], normal, {1, 0});
    const std::uint32_t c = data.Add(corners[2], normal, {1, 1});
    const std::uint32_t d = data.Add(corners[3], normal, {0, 1});
    data.Triangle(a, b, c);
    data.Triangle(a, c, d);
}

void Box(MeshData& data, const Vector3& low, const Vector3& high) {
    const float x0 = low.x, y0 = low.y, z0 = low.z, x1 = high.x, y1 = high.y, z1 = high.z;
    // On this top face b - a is (0, 0, dz) and c - a is (dx, 0, dz); their cross product is (0, dx
    // * dz, 0), which points up like the normal.
    Quad(data, {0, 1, 0}, {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}});
    Quad(data, {0, -1, 0}, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}});
    Quad(data, {1, 0, 0}, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}});
    Quad(data, {-1, 0, 0}, {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}});
    Quad(data, {0, 0, 1}, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}});
    Quad(data, {0, 0, -1}, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}});
}

// Appends a cylinder with a top cap and a side but no bottom, which would lie hidden on the box.
void Stud(MeshData& data, const Vector3& base) {
    const int segments = BrickMeshBuilder::kStudSegments;
    const float top = base.y + BrickMeshBuilder::kStudHeight;
    const std::uint32_t centre = data.Add({base.x, top, base.z}, {0, 1, 0}, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim, lower, upper;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
        const Vector3 edge = base + out * BrickMeshBuilder::kStudRadius;
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // The rim and upper vertices share a position but not a normal: up for the cap, outwards
        // for the side, which keeps the edge between them sharp.
        rim.push_back(data.Add({edge.x, top, edge.z}, {0, 1, 0}, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f}));
        lower.push_back(data.Add(edge, out, {u, 0}));
        upper.push_back(data.Add({edge.x, top, edge.z}, out, {u, 1}));
    }
    for (int i = 0; i < segments; ++i) {
        // The last segment wraps round to vertex 0 and closes the ring.
        const int j = (i + 1) % segments;
        // The next rim vertex comes before the current one because the angle runs from +x to +z
        // and cross(z, x) is +y; swapped, the cap would face down.
        data.Triangle(centre, rim[static_cast<size_t>(j)], rim[static_cast<size_t>(i)]);
        data.Triangle(lower[static_cast<size_t>(i)], upper[static_cast<size_t>(j)], lower[static_cast<size_t>(j)]);
        data.Triangle(lower[static_cast<size_t>(i)], upper[static_cast<size_t>(i)], upper[static_cast<size_t>(j)]);
    }
}

} // namespace

// A 2 by 4 brick has 12 triangles without studs and 12 + 8 * kStudTriangles with them. The counts
// are taken as given, so pass a shape that Build accepts.
int BrickMeshBuilder::TriangleCount(const BrickShape& shape) {
    const int studs = shape.studs ? shape.widthStuds * shape.lengthStuds : 0;
    return kBoxTriangles + studs * kStudTriangles;
}

std::unique_ptr<Mesh> BrickMeshBuilder::Build(const BrickShape& shape) {
    // A size below one in any direction gives no mesh, so callers must check for null.
    if (shape.widthStuds < 1 || shape.lengthStuds < 1 || shape.heightPlates < 1) return nullptr;
    const float width = static_cast<float>(shape.widthStuds) * kPitch;
    const float length = static_cast<float>(shape.lengthStuds) * kPitch;
    const float height = static_cast<float>(shape.heightPlates) * kPlateHeight;
    MeshData data;
    // The mesh origin is the middle of the bottom face: y runs from 0 to height, x and z to both
    // sides.
    Box(data, {-width * 0.5f, 0.0f, -length * 0.5f}, {width * 0.5f, height, length * 0.5f});
    if (shape.studs) {
        // Stud centres lie half a pitch in from the edges: with two studs across, x is -0.5 and
        // then +0.5 pitches.
        for (int x = 0; x < shape.widthStuds; ++x)
            for (int z = 0; z < shape.lengthStuds; ++z)
                Stud(data, {(static_cast<float>(x) + 0.5f) * kPitch - width * 0.5f, height,
                            (static_cast<float>(z) + 0.5f) * kPitch - length * 0.5f});
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(std::move(data.vertices));
    mesh->SetNormals(std::move(data.normals));
    mesh->SetUVs(std::move(data.uv));
    mesh->SetTriangles(std::move(data.triangles));
    return mesh;
}

} // namespace engine
