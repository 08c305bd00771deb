/*
 * Plays the sorting phase of a build stage through the scene's own objects, from the unopened pack
 * to the start of the build step. The fixture enters the stage and creates the scene, and OpenPack
 * then pours the first step's bricks, which a test has to do before it can use the drag objects. A
 * brick is moved by DragInto, found its box by SlotBoxFor, and counts as sorted once it has left
 * the pour root. The scene's state is read from BoxRoot's slots, boxes by key and drag objects,
 * and from which camera root is active.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/build/BoxRoot.h"
#include "game/build/BrickFactory.h"
#include "game/build/GameMgr.h"
#include "game/build/PackRoot.h"
#include "game/build/SortingScene.h"
#include "game/build/TileBox.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// The sorting variant of the build scene for the fixture's model, played through its objects.
class SortingSceneTest : public BuildFixture {
protected:
    // The stage has to be entered before the scene is created. The three pointers do not own
    // anything: the scene's objects do, so they are valid only while that scene stands.
    SortingSceneTest() {
        scenes.EnterBuildStage(kModel);
        views = SortingScene::Create();
        stage = views->stageRoot.get();
        sorting = views->boxRoot.get();
        engine.Step(2);
    }
    // Presses the pack view's button and waits until the pour ended.
    void OpenPack() {
        ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("SortingUI/OpenPackBtn"));
        // The step counter rises above 0 when the pour is over, with 20 seconds as the limit. The
        // second that follows gives the bricks time to come to rest, which the floor check and the
        // screen positions rely on.
        ASSERT_TRUE(StepUntil([&] { return sorting->nextStep > 0; }, 20.0));
        engine.StepSeconds(1.0);
    }
    // A box on its way out can still occupy its slot, so it is passed over. Null therefore means
    // that no box takes this kind at the moment, and the brick has to wait for a later round.
    TileBox* SlotBoxFor(const BrickKind& key) const {
        for (const auto& box : sorting->slots)
            if (box && box->keyName == key && !box->isLeaving()) return box.get();
        return nullptr;
    }
    TileBox* SlotBoxNotFor(const BrickKind& key) const {
        for (const auto& box : sorting->slots)
            if (box && box->keyName != key) return box.get();
        return nullptr;
    }
    // Holds the brick up, drags it over the box and lets go.
    void DragInto(DragObject& holder, const TileBox& box) {
        engine::ui::PointerEventData data;
        data.position = ScreenPoint(holder.transform()->position());
        holder.OnPointerDown(data);
        // The target lies at drag height above the box and one unit towards negative z, so the
        // brick is carried over the rim and not through the side.
        const engine::Vector3 over =
            box.transform()->position() + engine::Vector3(0.0f, DragObject::kDragHeight, -1.0f);
        // The holder gets 40 frames to follow the pointer. The screen point is worked out anew in
        // each of them, and the frame after the release lets the scene react to the drop.
        for (int frame = 0; frame < 40; ++frame) {
            data.position = ScreenPoint(over);
            holder.OnDrag(data);
            engine.Step();
        }
        holder.OnPointerUp(data);
        engine.Step();
    }
    // Being sorted is read from the parent: a poured brick hangs under the pack root until a box
    // takes it.
    bool Sorted(const DragObject& holder) const { return holder.transform()->parent() != sorting->packRoot.get(); }

    GameMgr* views = nullptr;
    BoxRoot* sorting = nullptr;
};

TEST_F(SortingSceneTest, StartsOnThePackViewAndItsButtonPoursTheFirstStepIntoBoxes) {
    EXPECT_TRUE(views->packCamRoot->activeSelf());
    EXPECT_FALSE(views->boxCamRoot->activeSelf());
    EXPECT_FALSE(views->gameCamRoot->activeSelf());
    EXPECT_FALSE(views->gameUIRoot->activeSelf());
    EXPECT_EQ(views->packRoot->transform()->childCount(), 1); // one pack
    ASSERT_FALSE(stage->buildStageList.empty());              // the stage root read its model while waiting
    EXPECT_TRUE(stage->pendingTargets.empty());               // and starts no step before the game view

    OpenPack();
    EXPECT_TRUE(views->boxCamRoot->activeSelf());
    EXPECT_FALSE(views->packCamRoot->activeSelf());
    EXPECT_EQ(sorting->dragObjects.size(), stage->buildStageList.front()->buildDataList.size());
    EXPECT_TRUE(sorting->slots.front());
    const auto colourOf = [](const engine::GameObject& object) {
        return BrickFactory::FirstRenderer(object)->sharedMaterial();
    };
    for (const auto& holder : sorting->dragObjects) {
        ASSERT_TRUE(holder);
        EXPECT_GT(holder->transform()->position().y, -0.5f) << "a poured brick rests on the floor";
        // It shows the colour its box sorts by, as does the box's picture brick.
        const BrickKind& key = holder->keyName;
        engine::Material* colour = BrickFactory::FindMaterial(key.matId);
        EXPECT_EQ(colourOf(*holder->gameObject()), colour) << key;
        const TileBox* box = sorting->boxesByKey.at(key).get();
        EXPECT_EQ(colourOf(*box->tileRoot->gameObject()), colour) << key;
    }
}

TEST_F(SortingSceneTest, APressOnAPouredBrickHoldsItUpAndTheReleaseLetsItFall) {
    OpenPack();
    DragObject* holder = sorting->dragObjects.back().get();
    // Counts the kinematic bodies among all the bricks, so a result of 1 also proves that no
    // neighbour was picked up along with the pressed one.
    const auto held = [&] {
        return std::count_if(sorting->dragObjects.begin(), sorting->dragObjects.end(),
                             [](const auto& drag) { return drag->rb && drag->rb->isKinematic; });
    };
    ASSERT_EQ(held(), 0);
    const engine::Vector2 at = ScreenPoint(holder->GetComponentInChildren<engine::Collider>()->bounds().center);
    // This press goes through the input system, so the brick has to be found under the pointer,
    // whereas DragInto calls the holder's handlers directly.
    engine::Input::PointerDown(-1, at);
    engine.Step();
    EXPECT_EQ(held(), 1) << "the box view's camera finds the brick under the pointer";
    engine::Input::PointerUp(-1, at);
    engine.Step();
    EXPECT_EQ(held(), 0);
}

TEST_F(SortingSceneTest, SortingEveryBrickEmptiesTheSlotsAndStartsTheBuildStep) {
    OpenPack();
    std::map<TileBox*, int> counted;
    // One round sorts the bricks whose boxes stand in a slot; the others wait until their box has
    // moved up. The limit of 30 rounds ends the loop even if the game view never opens.
    for (int round = 0; round < 30 && !views->gameCamRoot->activeSelf(); ++round) {
        for (const auto& holder : sorting->dragObjects) {
            if (!holder || Sorted(*holder)) continue;
            TileBox* box = SlotBoxFor(holder->keyName);
            if (!box) continue;
            const int before = box->count;
            DragInto(*holder, *box);
            EXPECT_TRUE(Sorted(*holder)) << holder->keyName;
            EXPECT_EQ(box->count, before + 1) << "counted once, whatever its colliders";
        }
        engine.StepSeconds(2.5); // full boxes leave, waiting ones take the slots
    }
    EXPECT_TRUE(views->gameCamRoot->activeSelf());
    EXPECT_TRUE(views->gameUIRoot->activeSelf()); // the build HUD
    EXPECT_FALSE(views->boxCamRoot->activeSelf());
    EXPECT_TRUE(sorting->boxesByKey.empty());
    EXPECT_FALSE(stage->pendingTargets.empty()); // the step's ghosts stand in the build
}

TEST_F(SortingSceneTest, ABrickInTheWrongBoxIsThrownBackToThePourPoint) {
    OpenPack();
    DragObject* holder = sorting->dragObjects.front().get();
    TileBox* wrong = SlotBoxNotFor(holder->keyName);
    if (!wrong) GTEST_SKIP() << "the first step has one kind of brick";
    DragInto(*holder, *wrong);
    EXPECT_EQ(wrong->count, 0);
    const engine::Vector3 pour = sorting->packRoot->position();
    // Compares x and z only, because the brick is falling from the pour point and its height
    // changes from frame to frame.
    const auto overPour = [&] {
        const engine::Vector3 at = holder->transform()->position();
        return glm::distance(engine::Vector2(at.x, at.z), engine::Vector2(pour.x, pour.z)) < 0.5f;
    };
    EXPECT_TRUE(StepUntil(overPour, 0.6)) << "dropped again from the pour point half a second after it entered";
    EXPECT_FALSE(Sorted(*holder));
}

} // namespace
} // namespace Game::Testing
