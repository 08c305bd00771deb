/*
 * Tests the mini-build rules on a small hand-made world instead of the full scene: a camera
 * looking straight down, a ground box, a bar and a few blocks. MakeBlock and GroupTemplate supply
 * the pieces, and DragGroup presses, makes a group, moves it and releases it. A group is kept only
 * if a block with its id accepts it; otherwise it is destroyed. Other tests call the rounding, the
 * fill check and the icon's handlers directly, without pointer input.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "game/build/BlockDrag.h"
#include "game/build/BuildBlock.h"
#include "game/build/BuildRoot.h"
#include "game/build/CreateAndDragObject.h"
#include "game/build/CubeGroup.h"

namespace Game {
namespace {

using namespace engine;

// A ground plane seen from above, a bar, and blocks on the ground: per stage, ids and prerequisites.
class MiniBuildTest : public ::testing::Test {
protected:
    MiniBuildTest() {
        Screen::SetResolution(800, 800, false);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f; // 40 pixels per unit
        cameraObject->transform()->SetPosition({0, 20, 0});
        cameraObject->transform()->SetEulerAngles({90, 0, 0});
        GameObject* ground = GameObject::Create("Ground");
        // The box is one unit high and centred at -0.5, so its top lies at y = 0, where the blocks
        // stand. Its 40 units reach past the 20 units the camera sees.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {40, 1, 40};

        root = GameObject::Create("BuildRoot")->AddComponent<BuildRoot>();
        root->uiRoot = GameObject::Create("Bar");
        cellTemplate = GameObject::Create("Cell");
        auto* cellBox = cellTemplate->AddComponent<BoxCollider>();
        cellBox->isTrigger = true;
        // With 0.8 a side, a cell centred on a whole unit stays 0.1 inside its unit square on each
        // side.
        cellBox->size = Vector3(0.8f);
        // Kinematic, so gravity does not pull a cell away from its group.
        cellTemplate->AddComponent<Rigidbody>()->isKinematic = true;
        cellTemplate->AddComponent<BlockDrag>()->box = cellBox;
        cellTemplate->SetActive(false);
    }

    // Prerequisites are passed as pointers to finished blocks, so a block must be made after those
    // it depends on. The object hangs under root, and the mesh is a child of its own.
    BuildBlock* MakeBlock(int id, int stage, Vector3 position, std::vector<BuildBlock*> prerequisites = {}) {
        GameObject* object = GameObject::Create("Block" + std::to_string(id), root->transform());
        object->tag = "Block";
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->isTrigger = true;
        auto* block = object->AddComponent<BuildBlock>();
        block->blockID = id;
        block->stage = stage;
        block->box = box;
        for (BuildBlock* prerequisite : prerequisites) block->blocks.emplace_back(prerequisite);
        GameObject* mesh = GameObject::Create("Mesh", object->transform());
        mesh->AddComponent<MeshFilter>();
        mesh->AddComponent<MeshRenderer>();
        return block;
    }
    // The template is switched off and has no parent, so a search for groups below root does not
    // find it. DragGroup switches on the copy it makes.
    GameObject* GroupTemplate(int id) {
        GameObject* group = GameObject::Create("Group" + std::to_string(id));
        group->SetActive(false);
        auto* cubes = group->AddComponent<CubeGroup>();
        cubes->blockID = id;
        cubes->cellTemplate = cellTemplate;
        return group;
    }
    // The screen point above a ground point.
    Vector2 Screen(Vector3 ground) const {
        const Vector3 point = camera->WorldToScreenPoint(ground);
        return {point.x, point.y};
    }
    // Creates a group of that id under the pointer, drags it to `to` and releases it there.
    Ref<CubeGroup> DragGroup(int id, Vector3 to) {
        // The press is stepped through before the group is made, so the group starts its life with
        // the pointer already down.
        Input::PointerDown(-1, Screen({0, 0, 0}));
        harness.Step();
        GameObject* group =
            Instantiate(GroupTemplate(id), Vector3(0.0f), QuaternionUtil::identity(), root->transform());
        group->SetActive(true);
        // A Ref rather than a plain pointer: it turns false when the group is destroyed, which is
        // how callers tell a refused drop from a kept one.
        Ref<CubeGroup> cubes = group->GetComponent<CubeGroup>();
        Input::PointerMove(-1, Screen(to));
        // Half a second of frames runs with the pointer over the target before the release.
        harness.StepSeconds(0.5);
        Input::PointerUp(-1, Screen(to));
        harness.Step(2);
        return cubes;
    }

    engine::testing::TestEngine harness;
    Camera* camera = nullptr;
    BuildRoot* root = nullptr;
    GameObject* cellTemplate = nullptr;
};

// Ties go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4, and -2.5 becomes -2. Rounding
// halves away from zero would give 3 and -3. The height is dropped, so y = 7 comes back as 0.
TEST(CubeGroupTest, SnapsToWholeUnitsWithHalvesToEven) {
    struct Case {
        float in, out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4f, 2}, {0.51f, 1}};
    for (const auto& c : cases) {
        const Vector3 snapped = CubeGroup::SnapToGround({c.in, 7, c.in});
        EXPECT_EQ(snapped.x, c.out) << c.in;
        EXPECT_EQ(snapped.y, 0.0f);
        EXPECT_EQ(snapped.z, c.out) << c.in;
    }
}

TEST_F(MiniBuildTest, AGroupFillsItsBlockAndTheBuildMovesOnToTheNextStage) {
    BuildBlock* first = MakeBlock(1, 1, {3, 0, 2});
    BuildBlock* second = MakeBlock(2, 1, {-4, 0, 1}, {first});
    BuildBlock* later = MakeBlock(3, 2, {0, 0, -3});
    // One frame must pass before the stages take effect; after it, the stage 2 block is off.
    harness.Step();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(later->gameObject()->activeSelf()); // stage 2 waits

    // Block 2 needs block 1: a group of id 2 finds nothing it may fill and is destroyed.
    Ref<CubeGroup> early = DragGroup(2, {-4, 0, 1});
    EXPECT_FALSE(early);
    EXPECT_FALSE(second->isFilled);
    EXPECT_TRUE(root->uiRoot->activeSelf()); // the bar is back

    Ref<CubeGroup> placed = DragGroup(1, {3, 0, 2});
    ASSERT_TRUE(placed);
    EXPECT_TRUE(first->isFilled);
    EXPECT_EQ(placed->transform()->parent(), first->transform());
    EXPECT_EQ(root->lastBuildBlock.get(), first);
    // Block 2 belongs to stage 1 too and is still empty, so the build has to stay there.
    EXPECT_EQ(root->currentStage, 1);

    // The same drag that was refused above now succeeds, because block 1 is filled.
    ASSERT_TRUE(DragGroup(2, {-4, 0, 1}));
    EXPECT_TRUE(second->isFilled);
    EXPECT_EQ(root->currentStage, 2); // every block of stage 1 filled
    EXPECT_TRUE(later->gameObject()->activeSelf());
}

TEST_F(MiniBuildTest, AGroupReleasedOverNothingIsDestroyedAndTheBarShowsAgain) {
    MakeBlock(1, 1, {3, 0, 2});
    harness.Step();
    // The release point is nine units from the block in x and eight in z, so the matching id alone
    // must not be enough.
    Ref<CubeGroup> group = DragGroup(1, {-6, 0, -6});
    EXPECT_FALSE(group);
    EXPECT_TRUE(root->uiRoot->activeSelf());
}

// CheckCanFill takes the group's id and needs three things at once: the same id, filled
// prerequisites and a block that is still empty. Setting isFilled by hand changes one condition at
// a time.
TEST_F(MiniBuildTest, APrerequisiteNotFilledKeepsABlockFromBeingFillable) {
    BuildBlock* first = MakeBlock(1, 1, {3, 0, 2});
    BuildBlock* second = MakeBlock(2, 1, {-4, 0, 1}, {first});
    harness.Step();
    EXPECT_FALSE(second->CheckCanFill(2));
    EXPECT_FALSE(second->CheckCanFill(1)); // another id
    first->isFilled = true;
    EXPECT_TRUE(second->CheckCanFill(2));
    second->isFilled = true;
    EXPECT_FALSE(second->CheckCanFill(2)); // already filled
}

TEST_F(MiniBuildTest, TheIconMakesAGroupOnlyWhenPulledMoreThanAHundredPixelsUp) {
    MakeBlock(1, 1, {3, 0, 2});
    GameObject* iconObject = GameObject::Create("Icon");
    auto* icon = iconObject->AddComponent<CreateAndDragObject>();
    icon->groupTemplate = GroupTemplate(1);
    harness.Step();
    ui::PointerEventData data;
    data.position = {400, 100};
    icon->OnPointerDown(data);
    // Exactly 100 pixels above the press at y = 100, which is not yet enough; the next drag to 201
    // makes it 101.
    data.position = {400, 200};
    icon->OnDrag(data);
    EXPECT_FALSE(root->GetComponentInChildren<CubeGroup>());
    data.position = {400, 201};
    icon->OnDrag(data);
    // The search starts at root, so this also shows that the icon hangs the new group below it.
    auto* group = root->GetComponentInChildren<CubeGroup>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(root->uiRoot->activeSelf()); // the new group hides the bar at once
}

} // namespace
} // namespace Game
