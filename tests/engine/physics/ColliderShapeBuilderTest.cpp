/*
 * Checks the convex hulls that ColliderShapeBuilder makes from a mesh. Each step builds a shape
 * and compares its half-width, so a shared hull reused for the wrong vertices, scale or mesh shows
 * up as a wrong number.
 */
#include "engine/physics/ColliderShapeBuilder.h"

#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<Vector3> Cube(float half) {
    std::vector<Vector3> corners;
    for (float x : {-half, half})
        for (float y : {-half, half})
            for (float z : {-half, half}) corners.emplace_back(x, y, z);
    return corners;
}

// The bounds may include the shape's collision margin, so callers compare with a tolerance of
// 0.05.
float HullHalfWidth(const Mesh& mesh, const Vector3& scale) {
    ColliderShape described;
    described.kind = ColliderShape::Kind::Mesh;
    described.convex = true;
    described.mesh = &mesh;
    const BuiltShape built = ColliderShapeBuilder::Build(described, scale);
    btVector3 low, high;
    built.shape->getAabb(btTransform::getIdentity(), low, high);
    return high.x();
}

TEST(ColliderShapeBuilderTest, AHullFollowsItsMeshsChangesAndScaleThoughHullsAreShared) {
    ColliderShapeBuilder::ClearCache();
    Mesh mesh;
    mesh.SetVertices(Cube(1.0f));
    const float first = HullHalfWidth(mesh, Vector3(1.0f));
    EXPECT_NEAR(first, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(HullHalfWidth(mesh, Vector3(1.0f)), first);
    EXPECT_NEAR(HullHalfWidth(mesh, Vector3(2.0f)), 2.0f, 0.05f);

    // The Mesh object is the same but its vertices aren't: reuse by address alone would still give
    // 1.
    mesh.SetVertices(Cube(3.0f));
    EXPECT_NEAR(HullHalfWidth(mesh, Vector3(1.0f)), 3.0f, 0.05f);

    Mesh other;
    other.SetVertices(Cube(0.5f));
    EXPECT_NEAR(HullHalfWidth(other, Vector3(1.0f)), 0.5f, 0.05f);
}

} // namespace
} // namespace engine
