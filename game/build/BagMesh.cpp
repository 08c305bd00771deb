/*
 * Builds the pouch by sweeping a profile of rings around the vertical axis and joining each ring
 * to the next. A vertex's index is its ring times kSegments plus its segment, and the triangle
 * loop relies on that order. The mesh is made on the first request and then reused by every pouch
 * that AddTo hangs under a bag.
 */
#include "game/build/BagMesh.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ResourceMgr.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace Game {

namespace {

// With 9 rings this gives 144 vertices and 8 bands of 32 triangles, 256 in all.
constexpr int kSegments = 16;

// The outline from the bottom up: height and radius as fractions of the pouch's box.
struct Ring {
    float height;
    float radius;
};
// The first and last rings have radius 0, which closes the bottom and the mouth. The array size
// must follow the list: with fewer than 9 entries the rest would be zero-filled rings back at the
// bottom.
constexpr std::array<Ring, 9> kProfile{{{0.0f, 0.0f},
                                        {0.02f, 0.72f},
                                        {0.15f, 0.95f},
                                        {0.45f, 1.0f},
                                        {0.72f, 0.82f},
                                        {0.84f, 0.28f},
                                        {0.9f, 0.22f},
                                        {1.0f, 0.48f},
                                        {1.0f, 0.0f}}};

// Ring {0.45, 1.0} at segment 0 gives x = 1.0, y = (0.45 - 0.5) * 2.6 = -0.13, z = 0; at segment
// 4, a quarter turn on, x is about 0 and z is 0.5. The unequal width and depth make the ring an
// ellipse.
engine::Vector3 PointOf(const Ring& ring, int segment) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
    return {std::cos(angle) * ring.radius * BagMesh::kWidth / 2.0f, (ring.height - 0.5f) * BagMesh::kHeight,
            std::sin(angle) * ring.radius * BagMesh::kDepth / 2.0f};
}

std::unique_ptr<engine::Mesh> BuildPouch() {
    std::vector<engine::Vector3> vertices;
    for (const Ring& ring : kProfile)
        for (int segment = 0; segment < kSegments; ++segment) vertices.push_back(PointOf(ring, segment));
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t ring = 0; ring + 1 < kProfile.size(); ++ring)
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            // Wraps segment 15 back to 0, so the last strip closes the ring on existing vertices.
            const std::uint32_t next = (segment + 1) % kSegments;
            const std::uint32_t a = ring * kSegments + segment, b = ring * kSegments + next;
            const std::uint32_t c = a + kSegments, d = b + kSegments;
            // Both triangles run along the shared edge b-c in opposite directions, which gives
            // them the same winding; swapping indices in one would turn its face the other way.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->name = "BagMesh";
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

engine::Mesh* BagMesh::Shared() {
    // The static owns the mesh until the program ends; callers only borrow it, and a change made
    // through the pointer shows in every bag.
    static const std::unique_ptr<engine::Mesh> mesh = BuildPouch();
    return mesh.get();
}

void BagMesh::AddTo(engine::GameObject& bag) {
    // A second call finds the renderer added by the first and adds nothing.
    if (bag.GetComponentInChildren<engine::MeshRenderer>(true)) return;
    engine::GameObject* pouch = engine::GameObject::Create("BagMesh", bag.transform());
    // Copies the bag's layer so that whatever filters by layer treats the pouch and the bag alike.
    pouch->layer = bag.layer;
    pouch->AddComponent<engine::MeshFilter>()->sharedMesh = Shared();
    pouch->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        ResourceMgr::LoadShared<engine::Material>(kMaterialPath)};
}

} // namespace Game
