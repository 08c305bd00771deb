/*
 * Checks how Transform and RectTransform derive world poses and rectangles from local values,
 * parents, anchors and pivots, and how hierarchy edits affect them. Most expectations are worked
 * out by hand from small numbers, so changing a setup value means recalculating the results below
 * it. The later tests rely on state built up step by step, each change starting from the pose the
 * previous one left. The quaternion test at the end covers the Euler conversion on its own and
 * needs no engine.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Compares each axis within 1e-4, since poses passing through rotations pick up rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    engine::testing::TestEngine engine_;
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by the parent's (10, 0, 0).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->eulerAngles(), {0, 90, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    child->SetPosition({10, 4, 0});
    // The inverse path: (10, 4, 0) minus the parent's position is (0, 4, 0), the turn about y
    // leaves it alone, and dividing by the scale 2 gives y = 2.
    ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({5, 0, 0});
    auto* kept = GameObject::Create("kept")->transform();
    kept->SetLocalPosition({1, 1, 1});
    auto* moved = GameObject::Create("moved")->transform();
    moved->SetLocalPosition({1, 1, 1});

    // By default the world position is kept, so the local x becomes 1 - 5 = -4. With false, the
    // local position is kept and the world x becomes 5 + 1 = 6.
    kept->SetParent(parent);
    moved->SetParent(parent, false);
    ExpectNear(kept->position(), {1, 1, 1});
    ExpectNear(kept->localPosition(), {-4, 1, 1});
    ExpectNear(moved->position(), {6, 1, 1});
    EXPECT_EQ(parent->childCount(), 2);

    kept->SetParent(nullptr);
    ExpectNear(kept->position(), {1, 1, 1});
    EXPECT_EQ(parent->childCount(), 1);
    // The two roots are parent and the released kept; moved is still a child.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 2);
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    auto* parent = GameObject::Create("parent")->transform();
    auto* a = GameObject::Create("a", parent)->transform();
    auto* b = GameObject::Create("b", parent)->transform();
    auto* c = GameObject::Create("c", parent)->transform();
    // The order goes from a, b, c to c, a, b here, then c, b, a once a is moved last, and b, c, a
    // after b takes index 0.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->children(), (std::vector<engine::Transform*>{c, b, a}));
    b->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), b);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("object");
    object->transform()->SetParent(hidden->transform());
    // The object's own flag is untouched by the parent; only the combined state changes, so
    // leaving the hidden parent makes it active again.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(object->activeInHierarchy());
    object->transform()->SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    auto* parent = GameObject::Create("parent")->transform();
    auto* child = GameObject::Create("child", parent)->transform();
    // Accepting this would close a loop in the hierarchy, so the call has to leave both parent
    // links as they were.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
}

TEST_F(TransformTest, RectFollowsAnchorsPivotAndSizeDelta) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* root = canvas->AddComponent<engine::RectTransform>();
    root->SetSizeDelta({800, 600});
    EXPECT_EQ(canvas->transform(), root);

    GameObject* panel = GameObject::Create("Panel", root);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    // Anchors at the corners stretch the panel over the 800x600 parent, and the offsets inset it:
    // 800 - 10 - 30 = 760 and 600 - 20 - 40 = 540. The size delta is offset max minus offset min,
    // (-40, -60).
    EXPECT_EQ(rect->rect().width, 760.0f);
    EXPECT_EQ(rect->rect().height, 540.0f);
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, -60));
    // Measured from the canvas centre, the panel spans -390 to 370 in x and -280 to 260 in y, so
    // its centred pivot lies at (-10, -10).
    ExpectNear(rect->localPosition(), {-10, -10, 0});

    GameObject* badge = GameObject::Create("Badge", rect);
    auto* corner = badge->AddComponent<engine::RectTransform>();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-5, -5});
    // The panel's upper right corner is half its size from its pivot, (380, 270); the anchored
    // position (-5, -5) brings the badge to (375, 265).
    ExpectNear(corner->localPosition(), {375, 265, 0});
    EXPECT_EQ(corner->rect(), engine::Rect(-50, -50, 50, 50));
    corner->SetLocalPosition({0, 0, 0});
    // Setting the local position runs the same sum backwards: 0 - 380 and 0 - 270.
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-380, -270));
}

// Cached world matrices and rects follow every change above them, and keep their stamp
// while nothing changes.
TEST_F(TransformTest, CachedPosesFollowChangesAboveThemAndStayPutOtherwise) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* root = canvas->AddComponent<engine::RectTransform>();
    root->SetSizeDelta({800, 600});
    auto* panel = GameObject::Create("Panel", root)->AddComponent<engine::RectTransform>();
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    auto* corner = GameObject::Create("Corner", panel)->AddComponent<engine::RectTransform>();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    auto* leaf = GameObject::Create("Leaf", corner)->transform();
    leaf->SetLocalPosition({1, 0, 0});
    // The corner sits at half the canvas size, (400, 300), and the leaf adds 1 in x.
    ExpectNear(leaf->position(), {401, 300, 0});
    const std::uint64_t stamp = leaf->poseStamp();
    // Writing back the same value must not count as a change, so the stamp taken above has to stay
    // equal.
    corner->SetAnchoredPosition(corner->anchoredPosition());
    EXPECT_EQ(leaf->poseStamp(), stamp);

    root->SetSizeDelta({1000, 600});
    EXPECT_EQ(panel->rect().width, 1000.0f);
    // Only the canvas, three levels up, was resized: half of 1000 plus 1 gives 501. The scale of 2
    // below then doubles it to 1002.
    ExpectNear(leaf->position(), {501, 300, 0});
    EXPECT_NE(leaf->poseStamp(), stamp);
    root->SetLocalScale({2, 2, 2});
    ExpectNear(leaf->position(), {1002, 600, 0});
    panel->SetPivot({0, 0}); // the stretched rect stays where it is around its new pivot
    EXPECT_EQ(panel->rect().x, 0.0f);
    ExpectNear(leaf->position(), {1002, 600, 0});
    // With the anchors now apart, the corner stretches over the panel and its centred pivot moves
    // to the panel's middle, leaving just the leaf's offset of 1 times the scale 2.
    corner->SetAnchorMin({0, 0});
    ExpectNear(leaf->position(), {2 * (-500 + 500 + 1), 2 * (-300 + 300), 0});

    auto* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({0, 50, 0});
    // Keeps the local (1, 0, 0) under the new parent, so from here the leaf follows other and no
    // longer the canvas.
    leaf->SetParent(other, false);
    ExpectNear(leaf->position(), {1, 50, 0});
    other->SetLocalPosition({0, 60, 0});
    ExpectNear(leaf->position(), {1, 60, 0});
    // The corner's size delta was never set in this test; its initial 100 is added to the
    // stretched width of 1000.
    EXPECT_EQ(corner->rect().width, 1000.0f + 100.0f);
}

} // namespace

namespace {

TEST_F(TransformTest, AddingARectTransformReplacesThePlainOneAndKeepsTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object", parent->transform());
    GameObject* child = GameObject::Create("child", object->transform());
    GameObject::Create("sibling", parent->transform());
    // Held as a Ref so that the test can see the plain transform go away: it turns false once that
    // component is destroyed, where a raw pointer would dangle.
    engine::Ref<engine::Transform> old = object->transform();

    auto* rect = object->AddComponent<engine::RectTransform>();
    EXPECT_FALSE(old);
    EXPECT_EQ(object->transform(), rect);
    EXPECT_EQ(object->components().front().get(), rect);
    EXPECT_EQ(child->transform()->parent(), rect);
    EXPECT_EQ(parent->transform()->GetChild(0), rect);
    EXPECT_EQ(rect->GetSiblingIndex(), 0);
    // Adding the component again returns the existing one instead of replacing it a second time.
    EXPECT_EQ(object->AddComponent<engine::RectTransform>(), rect);
}

} // namespace

namespace {

TEST(QuaternionTest, EulerAnglesRoundTripInZxyOrder) {
    // Each pair holds input and expected angles. Results are brought into 0 to 360, so -30 becomes
    // 330 and 450 becomes 90. At x = 90 the y and z turns share an axis, and the expected split
    // puts the whole turn into y.
    const Vector3 cases[][2] = {
        {{30, 45, 60}, {30, 45, 60}}, {{10, 200, 350}, {10, 200, 350}}, {{-30, 0, 0}, {330, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},    {{90, 30, 0}, {90, 30, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test[0].x << "," << test[0].y << "," << test[0].z);
        ExpectNear(engine::QuaternionUtil::EulerAngles(engine::QuaternionUtil::Euler(test[0])), test[1]);
    }
    // z first, then x, then y: the local z axis turned by z alone stays put.
    const auto q = engine::QuaternionUtil::Euler(0, 90, 90);
    ExpectNear(q * Vector3(0, 0, 1), {1, 0, 0});
    // The turn about z takes the x axis to y, and the following turn about y leaves it there; the
    // opposite order would give (0, 0, -1).
    ExpectNear(q * Vector3(1, 0, 0), {0, 1, 0});
}

} // namespace
