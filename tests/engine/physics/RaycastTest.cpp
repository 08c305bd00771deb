/*
 * Checks the physics queries: single and complete ray casts, casts against one collider, and box
 * overlaps. Objects are placed and mostly queried without a step in between, so the tests also
 * rely on queries picking up pending changes to transforms and colliders. Expected numbers follow
 * from the geometry, mostly unit boxes under a ray that falls from a height of 10.
 */
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine::physics_test {

namespace {

// Starting at height 10, a hit at height y has distance 10 - y.
const Ray kDown{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject()->name);
    return names;
}

// A unit cube mesh centred on the origin.
std::unique_ptr<Mesh> CubeMesh() {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> corners;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5). The
    // triangle indices below depend on this order.
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(corners);
    mesh->SetTriangles(
        {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

} // namespace

TEST_F(PhysicsTest, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
    Box("low", {0.0f, 0.0f, 0.0f});
    Box("high", {0.0f, 3.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "high");
    // The upper box is centred at 3 and one unit high, so its top is at 3.5 and the distance is 10
    // - 3.5 = 6.5. The maximum of 6 below therefore falls just short of it.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(kDown, hit, 6.0f));
    EXPECT_FALSE(Physics::Raycast(Ray{{5.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
}

TEST_F(PhysicsTest, RaycastAllListsEveryColliderNearestFirst) {
    // Created far to near, so creation order is not distance order.
    Box("c", {0.0f, 0.0f, 0.0f});
    Box("a", {0.0f, 6.0f, 0.0f});
    Box("b", {0.0f, 3.0f, 0.0f});
    // The tops lie at 6.5, 3.5 and 0.5, so the distances are 3.5, 6.5 and 9.5 for a, b and c.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(kDown);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(PhysicsTest, LayerMasksAndTriggerSettingsFilterHits) {
    Box("trigger", {0.0f, 6.0f, 0.0f}, Vector3(1.0f), true);
    GameObject* ignored = Box("ignored", {0.0f, 3.0f, 0.0f});
    ignored->layer = 2; // "Ignore Raycast"
    GameObject* other = Box("other", {0.0f, 0.0f, 0.0f});
    other->layer = 9;
    // The default mask leaves out layer 2 but lets triggers through, so the middle box is the one
    // missing.
    EXPECT_EQ(Names(Physics::RaycastAll(kDown)), (std::vector<std::string>{"trigger", "other"}));
    EXPECT_EQ(Names(Physics::RaycastAll(kDown, Physics::Infinity, Physics::DefaultRaycastLayers,
                                        QueryTriggerInteraction::Ignore)),
              std::vector<std::string>{"other"});
    EXPECT_EQ(Names(Physics::RaycastAll(kDown, Physics::Infinity, 1 << 9)), std::vector<std::string>{"other"});
    // This changes the default for queries that don't name a trigger setting. The last query asks
    // for Collide explicitly and so finds the trigger again.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll(kDown, Physics::Infinity, Physics::AllLayers)),
              (std::vector<std::string>{"ignored", "other"}));
    EXPECT_EQ(
        Names(Physics::RaycastAll(kDown, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide)),
        (std::vector<std::string>{"trigger", "ignored", "other"}));
}

TEST_F(PhysicsTest, QueriesSeeObjectsMovedAndResizedInTheSameFrame) {
    GameObject* box = Box("box", {5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Physics::Raycast(kDown));
    box->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    RaycastHit hit;
    // No step has run since the move, so the query itself must take up the new position. The later
    // change of size is queried after one fixed step; a height of 4 puts the top at 2.
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    box->GetComponent<BoxCollider>()->size = Vector3(1.0f, 4.0f, 1.0f);
    StepFixed();
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, MirroredScaleMirrorsTheColliderCentre) {
    struct Case {
        Vector3 scale;
        float hitX; // where the offset box lies along x
    };
    // The collider's centre of 2 is multiplied by the signed scale: with -2 it lies at -4. The ray
    // on the opposite side must miss, which catches a scale whose sign was dropped.
    for (const Case& each :
         {Case{{1.0f, 1.0f, 1.0f}, 2.0f}, Case{{-1.0f, 1.0f, 1.0f}, -2.0f}, Case{{-2.0f, 1.0f, 1.0f}, -4.0f}}) {
        GameObject* box = Box("box", {0.0f, 0.0f, 0.0f});
        box->GetComponent<BoxCollider>()->center = {2.0f, 0.0f, 0.0f};
        box->transform()->SetLocalScale(each.scale);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Ray{{each.hitX, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit)) << each.scale.x;
        EXPECT_FALSE(Physics::Raycast(Ray{{-each.hitX, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit)) << each.scale.x;
        EXPECT_NEAR(box->GetComponent<BoxCollider>()->bounds().center.x, each.hitX, 1e-4f);
        // The box has to go at once; left in place, it could be hit by the rays of the next pass.
        Object::DestroyImmediate(box);
    }
}

TEST_F(PhysicsTest, MirroredMeshColliderIsHitOnItsMirroredSide) {
    auto mesh = CubeMesh();
    // Both forms are tried because a convex hull and a triangle mesh are different shapes, and
    // mirroring has to work for each. The mesh outlives the colliders that point to it, since each
    // object is destroyed within its pass.
    for (bool convex : {true, false}) {
        GameObject* object = GameObject::Create("mesh");
        auto* collider = object->AddComponent<MeshCollider>();
        collider->sharedMesh = mesh.get();
        collider->convex = convex;
        // Stretched and mirrored along x: the cube spans x from -3 to 0 after the offset.
        object->transform()->SetLocalScale({-3.0f, 1.0f, 1.0f});
        object->transform()->SetPosition({-1.5f, 0.0f, 0.0f});
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray{{-2.8f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit)) << convex;
        EXPECT_NEAR(hit.point.y, 0.5f, 0.01f);
        // Mirroring reverses the winding of triangles, so a normal taken from the winding alone
        // would point down here.
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_FALSE(Physics::Raycast(Ray{{0.2f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit)) << convex;
        Object::DestroyImmediate(object);
    }
}

TEST_F(PhysicsTest, SphereColliderRadiusGrowsWithTheLargestScale) {
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    // A sphere can't be stretched, so the largest factor sets its radius: 0.5 * 4 = 2, which is
    // also the height of its top.
    ball->transform()->SetLocalScale({1.0f, 4.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, ColliderRaycastSeesOnlyThatCollider) {
    Box("top", {0.0f, 3.0f, 0.0f});
    GameObject* low = Box("low", {0.0f, 0.0f, 0.0f});
    RaycastHit hit;
    // The top box is in the way at distance 6.5 but isn't considered. The low box is hit at 9.5,
    // within 100 but beyond the limit of 5 used below.
    ASSERT_TRUE(low->GetComponent<BoxCollider>()->Raycast(kDown, hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject(), low);
    EXPECT_FALSE(low->GetComponent<BoxCollider>()->Raycast(kDown, hit, 5.0f));
}

TEST_F(PhysicsTest, OverlapBoxFindsTouchingCollidersByLayer) {
    Box("inside", {0.0f, 0.0f, 0.0f});
    GameObject* layered = Box("layered", {1.2f, 0.0f, 0.0f});
    layered->layer = 9;
    Box("far", {5.0f, 0.0f, 0.0f});
    std::vector<std::string> names;
    // Along x the boxes span -0.5 to 0.5, 0.7 to 1.7 and 4.5 to 5.5. A query around 0.5 reaches
    // the first two but not the far one, and the mask for layer 9 then leaves just the second.
    for (Collider* collider : Physics::OverlapBox({0.5f, 0.0f, 0.0f}, Vector3(0.5f))) {
        names.push_back(collider->gameObject()->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"inside", "layered"}));
    EXPECT_EQ(Physics::OverlapBox({0.5f, 0.0f, 0.0f}, Vector3(0.5f), QuaternionUtil::identity(), 1 << 9).size(), 1u);
}

TEST_F(PhysicsTest, DisabledCollidersAreNotHit) {
    GameObject* box = Box("box", {0.0f, 0.0f, 0.0f});
    // Disabling the collider and deactivating its object must each hide it from queries, and
    // enabling must bring it back, all without a step in between.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kDown));
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(kDown));
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kDown));
}

} // namespace engine::physics_test
