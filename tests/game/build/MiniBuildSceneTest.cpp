/*
 * Plays the whole mini-build scene by pointer, from pulling an icon out of the bar to dropping its
 * group on a block. PlayIcon drives one such drag through the shared Input state while the harness
 * steps frames, and reports both whether a group appeared and whether it survived the release. The
 * tests use it to fill the stages in order and to try drops that must be refused. Input is static,
 * so the fixture resets it at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectGeometry.h"
#include "game/build/BuildRoot.h"
#include "game/build/CreateAndDragObject.h"
#include "game/build/CubeGroup.h"
#include "game/build/MiniBuildScene.h"

namespace Game {
namespace {

using namespace engine;

// The mini-build scene played with the pointer: icons pulled up out of the bar, groups dropped.
class MiniBuildSceneTest : public ::testing::Test {
protected:
    MiniBuildSceneTest() {
        // The resolution is set before the scene is created, and two frames run before a test
        // looks at its blocks or icons.
        Screen::SetResolution(540, 960, false);
        root = MiniBuildScene::Create();
        harness.Step(2);
    }
    // Clears the pointer state so that a press left by a failed test does not reach the next one;
    // the harness still exists at this point, as members are destroyed after this body.
    ~MiniBuildSceneTest() override { Input::Reset(); }

    // Looks through the blocks of each stage, including those still switched off, and gives null
    // for an unknown id.
    BuildBlock* Block(int id) const {
        for (const auto& [stage, blocks] : root->blocks)
            for (const auto& block : blocks)
                if (block && block->blockID == id) return block.get();
        return nullptr;
    }
    static Vector2 ScreenOf(const Vector3& world) {
        const Vector3 point = Camera::main()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    // Moves in equal parts, one per frame, and leaves `at` on the end point so the next move or
    // release carries on from there. With frames at 0 the pointer would not move.
    void MoveTo(Vector2& at, Vector2 to, int frames) {
        const Vector2 from = at;
        for (int frame = 1; frame <= frames; ++frame) {
            at = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
            Input::PointerMove(-1, at);
            harness.Step();
        }
    }
    // The group being dragged, if any.
    CubeGroup* Dragged() const {
        for (CubeGroup* group : root->GetComponentsInChildren<CubeGroup>())
            if (group->isDragging) return group;
        return nullptr;
    }
    // Pulls the icon of block `icon` up out of the bar, drags its group over the corner cell of
    // block `over` and lets go.
    struct Play {
        bool made;           // the pull made a group
        Ref<CubeGroup> kept; // the group, if it is still there
    };
    // Both ids must exist in the scene: the icon's block and the layout entry found for `over` are
    // used without a null or end check.
    Play PlayIcon(int icon, int over) {
        auto* rect = Block(icon)->icon->GetComponent<RectTransform>();
        Vector2 at = ui::RectGeometry::ScreenCenter(*rect);
        Input::PointerDown(-1, at);
        harness.Step();
        // Pulls 140 pixels in six frames. MiniBuildTest sets the limit at more than 100, so the
        // fourth frame, at 93.3, is still short and the fifth, at 116.7, is past it.
        MoveTo(at, at + Vector2(0.0f, 140.0f), 6);
        Ref<CubeGroup> group = Dragged();
        // Noted before the release, because the Ref turns false once a refused group is destroyed
        // and could no longer tell a dropped group from one never made.
        const bool made = static_cast<bool>(group);
        const auto& layout = MiniBuildScene::Layout();
        const auto target = std::find_if(layout.begin(), layout.end(), [over](const auto& b) { return b.id == over; });
        MoveTo(at, ScreenOf(root->transform()->TransformPoint(target->corner)), 20);
        harness.StepSeconds(0.5);
        Input::PointerUp(-1, at);
        harness.Step(2);
        return {made, group};
    }

    engine::testing::TestEngine harness;
    BuildRoot* root = nullptr;
};

TEST_F(MiniBuildSceneTest, TheFirstStageShowsItsBlocksAndTheirIcons) {
    ASSERT_EQ(root->blocks.size(), 2u);
    for (const auto& entry : MiniBuildScene::Layout()) {
        BuildBlock* block = Block(entry.id);
        ASSERT_TRUE(block) << entry.id;
        // Made by its CreateBlock on the authored shape, which itself no longer draws.
        auto* shape = block->transform()->parent()->GetComponent<MeshRenderer>();
        ASSERT_TRUE(shape) << entry.id;
        EXPECT_TRUE(shape->sharedMaterials.empty());
        EXPECT_EQ(block->stage, entry.stage);
    }
    for (const auto& block : root->blocks.at(1)) {
        EXPECT_TRUE(block->gameObject()->activeSelf());
        EXPECT_TRUE(block->icon->gameObject()->activeSelf());
    }
    // Stage 2 blocks exist from the start, but they and their icons stay off until stage 1 is
    // filled.
    for (const auto& block : root->blocks.at(2)) {
        EXPECT_FALSE(block->gameObject()->activeSelf());
        EXPECT_FALSE(block->icon->gameObject()->activeSelf());
    }
    EXPECT_TRUE(root->uiRoot->activeSelf());
}

TEST_F(MiniBuildSceneTest, PullingEachIconOntoItsBlockFillsBothStagesInTurn) {
    // The order matters: block 2 cannot be filled before block 1, as the dropped {2, 2} case below
    // shows.
    for (int id : {1, 2}) {
        Ref<CubeGroup> group = PlayIcon(id, id).kept;
        ASSERT_TRUE(group) << id;
        EXPECT_TRUE(Block(id)->isFilled) << id;
        EXPECT_EQ(group->transform()->parent(), Block(id)->transform());
        EXPECT_FALSE(Block(id)->icon->gameObject()->activeSelf());
        EXPECT_TRUE(root->uiRoot->activeSelf());
    }
    EXPECT_EQ(root->currentStage, 2);
    EXPECT_TRUE(Block(3)->gameObject()->activeSelf());
    for (int id : {3, 4}) {
        ASSERT_TRUE(PlayIcon(id, id).kept) << id;
        EXPECT_TRUE(Block(id)->isFilled) << id;
    }
}

TEST_F(MiniBuildSceneTest, AGroupOffItsBlockOrBeforeItsPrerequisiteIsDroppedAndTheBarReturns) {
    // Group 2 is refused over its own block while block 1 is empty; group 1 is refused over block
    // 2, which has another id, and over block 3, which belongs to the waiting stage.
    struct Case {
        int icon, over;
    } cases[] = {{2, 2}, {1, 2}, {1, 3}}; // the last pulls an icon whose group was just dropped
    for (const Case& c : cases) {
        const Play play = PlayIcon(c.icon, c.over);
        // Checked apart from `kept`, so a pull that never made a group cannot pass as a refused
        // drop.
        EXPECT_TRUE(play.made) << "icon " << c.icon << " made no group";
        EXPECT_FALSE(play.kept) << c.icon << " over " << c.over;
        EXPECT_TRUE(root->uiRoot->activeSelf());
    }
    for (int id : {1, 2}) EXPECT_FALSE(Block(id)->isFilled);
}

} // namespace
} // namespace Game
