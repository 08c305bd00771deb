/*
 * Checks the generated brick meshes for size, triangle count and facing, and the cache that shares
 * them by design name. The expected numbers are worked out from the stud counts, so a change to
 * the geometry's constants must be matched here.
 */
#include <gtest/gtest.h>

#include "game/content/BrickMeshBuilder.h"
#include "game/content/BrickMeshCache.h"

namespace Game {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vector3;

TEST(BrickMeshTest, SizesAndTriangleCounts) {
    struct Case {
        BrickShape shape;
        int triangles;
        float height; // including studs
    } cases[] = {
        {{2, 4, 3, true}, 12 + 8 * 36, 0.96f + 0.17f}, // brick 2x4
        {{1, 2, 1, true}, 12 + 2 * 36, 0.32f + 0.17f}, // plate 1x2
        {{2, 2, 1, false}, 12, 0.32f},                 // tile 2x2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.triangles);
        auto mesh = BrickMeshBuilder::Build(c.shape);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        EXPECT_EQ(BrickMeshBuilder::TriangleCount(c.shape), c.triangles);
        const Bounds bounds = mesh->bounds();
        EXPECT_NEAR(bounds.size().x, c.shape.widthStuds * 0.8f, 1e-4f);
        EXPECT_NEAR(bounds.size().z, c.shape.lengthStuds * 0.8f, 1e-4f);
        EXPECT_NEAR(bounds.min().y, 0.0f, 1e-5f);
        EXPECT_NEAR(bounds.max().y, c.height, 1e-4f);
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    }
    // A zero width or height gives no mesh at all instead of an empty one.
    EXPECT_EQ(BrickMeshBuilder::Build({0, 2, 3, true}), nullptr);
    EXPECT_EQ(BrickMeshBuilder::Build({1, 2, 0, true}), nullptr);
}

TEST(BrickMeshTest, EveryTriangleFacesAlongItsNormals) {
    auto mesh = BrickMeshBuilder::Build({2, 3, 3, true});
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto indices = mesh->triangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        // The cross product follows the winding order, so a positive dot product means that
        // winding and stored normals agree. A triangle without area gives 0 and fails too.
        const Vector3 face = glm::cross(v[indices[i + 1]] - v[indices[i]], v[indices[i + 2]] - v[indices[i]]);
        for (size_t k = 0; k < 3; ++k) ASSERT_GT(glm::dot(face, n[indices[i + k]]), 0.0f) << "triangle " << i / 3;
    }
}

TEST(BrickMeshTest, CacheSharesOneMeshPerDesign) {
    BrickMeshCache::Clear();
    Mesh* first = BrickMeshCache::Get("3001", {2, 4, 3, true});
    EXPECT_EQ(BrickMeshCache::Get("3001", {2, 4, 3, true}), first);
    EXPECT_NE(BrickMeshCache::Get("3023", {1, 2, 1, true}), first);
    EXPECT_EQ(BrickMeshCache::Get("bad", {0, 0, 0, true}), nullptr);
    // The failed "bad" design is not counted.
    EXPECT_EQ(BrickMeshCache::size(), 2);
    EXPECT_EQ(first->name, "3001");
    BrickMeshCache::Clear();
    EXPECT_EQ(BrickMeshCache::size(), 0);
}

} // namespace
} // namespace Game
