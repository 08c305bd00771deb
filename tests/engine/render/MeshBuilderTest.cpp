/*
 * Builds boxes and cylinders with MeshBuilder and checks the meshes for size, bounds and
 * direction. The first test compares triangle counts before and after Build, and the second ties
 * the winding of each triangle to its stored normals.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace rendertest {
namespace {

using namespace engine;

TEST(MeshBuilderTest, SolidsGiveTheirTrianglesAndBounds) {
    // A box has 6 faces of 2 triangles, so 12. A cylinder has 3 triangles per side: 8 sides give
    // 24, 12 give 36. Its position is the centre of its base, so base 1 and height 2 reach from y
    // = 1 to 3.
    struct Case {
        const char* name;
        MeshBuilder builder;
        int triangles;
        Vector3 min, max;
    } cases[] = {
        {"box", MeshBuilder().AddBox({-1, 0, -2}, {1, 3, 2}), 12, {-1, 0, -2}, {1, 3, 2}},
        {"cylinder", MeshBuilder().AddCylinder({0, 1, 0}, 0.5f, 2.0f, 8), 24, {-0.5f, 1, -0.5f}, {0.5f, 3, 0.5f}},
        {"both",
         MeshBuilder().AddBox({-1, 0, -1}, {1, 1, 1}).AddCylinder({0, 1, 0}, 0.25f, 0.5f, 12),
         12 + 36,
         {-1, 0, -1},
         {1, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.builder.triangleCount(), c.triangles);
        const auto mesh = c.builder.Build();
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
        const Bounds bounds = mesh->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min()[axis], c.min[axis], 1e-5f) << axis;
            EXPECT_NEAR(bounds.max()[axis], c.max[axis], 1e-5f) << axis;
        }
    }
}

TEST(MeshBuilderTest, EveryTriangleFacesAlongItsNormals) {
    const auto mesh = MeshBuilder().AddBox({-1, 0, -1}, {1, 1, 1}).AddCylinder({0, 1, 0}, 0.25f, 0.5f, 12).Build();
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto indices = mesh->triangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        // The cross product gives the side the winding faces. A triangle of no area would give
        // zero and fail too.
        const Vector3 face = glm::cross(v[indices[i + 1]] - v[indices[i]], v[indices[i + 2]] - v[indices[i]]);
        for (size_t k = 0; k < 3; ++k) ASSERT_GT(glm::dot(face, n[indices[i + k]]), 0.0f) << "triangle " << i / 3;
    }
}

} // namespace
} // namespace rendertest
