/*
 * Runs rigid bodies through whole simulation steps and checks where they end up. Each test builds
 * a scene with Box and AddBody from the fixture, sets fields or applies pushes, advances time with
 * StepFixed and then reads the outcome from the transform, the body, a raycast or the log.
 * Settings made before StepFixed are what the step sees, so the order of setup and stepping
 * matters. Positions follow from the geometry: the ground's top face lies at y = 0, so a box of
 * edge 1 rests with its centre at 0.5.
 */
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"

#include <memory>

namespace engine::physics_test {

TEST_F(PhysicsTest, DynamicBoxFallsAndRestsOnStaticGround) {
    Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    Rigidbody* body = AddBody(box);
    // Ten steps of 0.02 s only show that the fall has begun; the 200 after them add 4 s for
    // landing, settling and falling asleep.
    StepFixed(10);
    EXPECT_LT(box->transform()->position().y, 3.0f);
    StepFixed(200);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsObjectAndIsNotMovedByGravity) {
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    AddBody(box, true);
    StepFixed(20);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 3.0f);
}

TEST_F(PhysicsTest, GravityOffKeepsBodyStill) {
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    AddBody(box)->useGravity = false;
    StepFixed(20);
    EXPECT_NEAR(box->transform()->position().y, 3.0f, 1e-5f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    // Expected speeds: Force gives 10 / 2 * 0.02 = 0.1, Acceleration ignores mass and gives 10 *
    // 0.02 = 0.2, Impulse ignores time and gives 10 / 2 = 5, VelocityChange ignores both and gives
    // 10.
    struct Case {
        ForceMode mode;
        float expected;
    };
    // mass 2, one fixed step of 0.02 s, push of 10 along x
    for (const Case& each : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                             Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        GameObject* box = Box("box", {0.0f, 0.0f, 0.0f});
        Rigidbody* body = AddBody(box);
        body->mass = 2.0f;
        body->useGravity = false;
        body->AddForce({10.0f, 0.0f, 0.0f}, each.mode);
        StepFixed(1);
        EXPECT_NEAR(body->velocity().x, each.expected, 1e-4f) << static_cast<int>(each.mode);
        // Each pass puts its box at the origin, so the old one has to go first or the overlap
        // would push the next box and spoil its velocity.
        Object::DestroyImmediate(box);
    }
}

TEST_F(PhysicsTest, TorqueSpinIsCappedByMaxAngularVelocity) {
    GameObject* box = Box("box", {0.0f, 0.0f, 0.0f});
    Rigidbody* body = AddBody(box);
    body->useGravity = false;
    // Without drag, nothing but the cap can shape the final spin.
    body->angularDrag = 0.0f;
    // 5000 over 0.02 s is an angular impulse of 100, far more than a small box needs to pass the
    // limit. The 7 expected below is the default cap, as no limit is set here.
    body->AddTorque({0.0f, 0.0f, 5000.0f});
    StepFixed(1);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 7.0f, 1e-3f);
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
    Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    Rigidbody* body = AddBody(box);
    // Gravity stays on, so y can hold at 3 only through the frozen axis.
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    // At 1 unit per second, ten steps cover about 0.2 along x; the check asks for 0.1 and so
    // leaves room for drag.
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    StepFixed(10);
    EXPECT_NEAR(box->transform()->position().y, 3.0f, 1e-4f);
    EXPECT_GT(box->transform()->position().x, 0.1f);
}

TEST_F(PhysicsTest, SettingThePoseOfADynamicBodyTeleportsIt) {
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    AddBody(box)->useGravity = false;
    // This step puts the body into the simulation at its old pose, so the move below has to
    // override a pose the simulation already holds.
    StepFixed(1);
    box->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    StepFixed(1);
    EXPECT_NEAR(box->transform()->position().x, 5.0f, 1e-4f);
    RaycastHit hit;
    // Hitting the box at x = 5 shows that the collider moved too, and not just the transform.
    ASSERT_TRUE(Physics::Raycast(Ray{{5.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
    EXPECT_EQ(hit.collider->gameObject(), box);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyOfTheirParent) {
    Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject* root = GameObject::Create("brick");
    root->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // The root has a body but no collider of its own; its shape comes entirely from the two
    // children.
    Rigidbody* body = AddBody(root);
    GameObject* left = GameObject::Create("left", root->transform());
    left->transform()->SetLocalPosition({-1.0f, 0.0f, 0.0f});
    left->AddComponent<BoxCollider>();
    GameObject* right = GameObject::Create("right", root->transform());
    right->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    right->AddComponent<BoxCollider>();
    // The link to the parent's body is already there before any step has run.
    EXPECT_EQ(left->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    StepFixed(150);
    // Both child boxes sit at local height 0, so the root comes to rest at half their height.
    EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.03f);
    RaycastHit hit;
    // The right box spans x from 0.5 to 1.5 and the left one from -1.5 to -0.5, so this ray can
    // only meet the right one. The hit names the child as its object but the parent's body as its
    // rigidbody.
    ASSERT_TRUE(Physics::Raycast(Ray{{1.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
    EXPECT_EQ(hit.collider->gameObject(), right);
    EXPECT_EQ(hit.rigidbody(), body);
}

TEST_F(PhysicsTest, DestroyingTheBodyLeavesItsCollidersStatic) {
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    Rigidbody* body = AddBody(box);
    // Only the component is destroyed; the object and its BoxCollider live on, which the raycast
    // at the end confirms.
    Object::DestroyImmediate(body);
    StepFixed(20);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 3.0f);
    EXPECT_EQ(box->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast(Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}));
}

} // namespace engine::physics_test

namespace engine::physics_test {

TEST_F(PhysicsTest, LooseBrickWithConvexMeshColliderRestsOnTheGroundAtItsBottom) {
    Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    std::unique_ptr<Mesh> mesh = MeshBuilder().AddBox({-0.8f, 0.0f, -1.6f}, {0.8f, 0.96f, 1.6f}).Build();
    GameObject* brick = GameObject::Create("brick");
    brick->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    auto* collider = brick->AddComponent<MeshCollider>();
    // The test keeps ownership through the unique_ptr, so the mesh has to outlive the steps that
    // collide with it.
    collider->sharedMesh = mesh.get();
    // Needed for a moving body: the next test shows that a mesh collider left non-convex gets a
    // warning instead.
    collider->convex = true;
    AddBody(brick)->collisionDetectionMode = CollisionDetectionMode::ContinuousSpeculative;
    StepFixed(150);
    // The brick's origin is the middle of its bottom face.
    EXPECT_NEAR(brick->transform()->position().y, 0.0f, 0.02f);
    // A dot product of 1 with world up means that the brick landed flat and did not tip.
    EXPECT_NEAR(glm::dot(brick->transform()->up(), Vector3(0.0f, 1.0f, 0.0f)), 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ConcaveMeshOnAMovingBodyWarnsAndStaysPut) {
    std::unique_ptr<Mesh> mesh = MeshBuilder().AddBox({-0.4f, 0.0f, -0.4f}, {0.4f, 0.32f, 0.4f}).Build();
    GameObject* object = GameObject::Create("mesh");
    AddBody(object);
    // The convex flag stays at its default here, and that together with the body is what draws the
    // warning, which quotes the object's name.
    object->AddComponent<MeshCollider>()->sharedMesh = mesh.get();
    StepFixed();
    EXPECT_TRUE(engine.log().Contains(LogType::Warning, "Non-convex MeshCollider 'mesh'"));
}

TEST_F(PhysicsTest, ClonedBodyAndCollidersWorkInTheCopy) {
    Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject* original = Box("box", {0.0f, 3.0f, 0.0f});
    Rigidbody* body = AddBody(original);
    body->mass = 3.0f;
    // Switching the original off keeps it out of the simulation. Otherwise it would fall as well,
    // from the very spot where the copy starts.
    original->SetActive(false);
    GameObject* copy = Object::Instantiate(original);
    // The copy comes from an inactive object, so it is switched on explicitly before it can
    // simulate.
    copy->SetActive(true);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass, 3.0f);
    StepFixed(150);
    EXPECT_NEAR(copy->transform()->position().y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(original->transform()->position().y, 3.0f);
}

} // namespace engine::physics_test
