/*
 * Tests how a pack of bricks is sorted into boxes, from pouring to the change back to the game
 * view. The fixture wires a real build stage to a GameMgr and a BoxRoot with four slots, and
 * StartBox begins the pour. Each brick's kind, its design and colour together, selects its box,
 * and the box's capacity is the number of such bricks. Pouring and leaving take time, so the tests
 * step the engine before they look.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/build/BoxRoot.h"
#include "game/build/GameMgr.h"
#include "game/build/SortingScene.h"
#include "game/build/StageBrickInfo.h"
#include "game/build/TileBox.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

namespace Game::Testing {
namespace {

// The sorting boxes of the sorting scene.
void RegisterBoxTemplates() { SortingScene::RegisterTemplates(); }

class SortingModeTest : public BuildFixture {
protected:
    SortingModeTest() {
        RegisterBoxTemplates();
        scenes.EnterBuildStage(kModel);
        stage = BuildScene::BuildStage();
        // The stage is started by hand here, before the sorting root exists.
        stage->Init();
        views = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        views->gameCamRoot = engine::GameObject::Create("GameCam");
        views->boxCamRoot = engine::GameObject::Create("BoxCam");
        sorting = engine::GameObject::Create("BoxRoot")->AddComponent<BoxRoot>();
        sorting->gameMgr = views;
        views->boxRoot = sorting;
        sorting->stageRoot = nullptr; // the stage root was started above
        sorting->packRoot = engine::GameObject::Create("PackRoot")->transform();
        sorting->packRoot->SetPosition({0, 6, 0});
        // This holder is the pattern for poured bricks; it is switched off so that it does not
        // take part in the scene itself.
        engine::GameObject* holder = engine::GameObject::Create("DragObj");
        holder->AddComponent<engine::Rigidbody>();
        holder->AddComponent<DragObject>();
        holder->SetActive(false);
        sorting->dragObj = holder;
        for (int i = 0; i < 4; ++i)
            sorting->boxRootList.emplace_back(engine::GameObject::Create("Slot" + std::to_string(i))->transform());
        engine.Step();
        // Linked only after the first frame, so the sorting root's own start runs without a stage
        // and does not start this one a second time.
        sorting->stageRoot = stage;
    }
    GameMgr* views = nullptr;
    BoxRoot* sorting = nullptr;
};

// The result is the index of the first run of `size` free slots, or -1. With slots 1 and 2 free,
// size 2 gives 1; two free slots with taken ones between them give -1, and so does a run that
// would reach past the end.
TEST(BoxRootTest, GetVacantFindsTheFirstRunOfFreeSlots) {
    // The harness comes first because the objects below are created in its scene.
    engine::testing::TestEngine harness;
    auto* root = engine::GameObject::Create("BoxRoot")->AddComponent<BoxRoot>();
    auto* box = engine::GameObject::Create("Box")->AddComponent<TileBox>();
    struct Case {
        std::vector<bool> taken;
        int size, vacant;
    } cases[] = {{{true, false, false, true}, 2, 1},
                 {{false, true, true, false}, 2, -1},
                 {{false, false, false, false}, 4, 0},
                 {{true, true, true, false}, 1, 3},
                 {{false}, 2, -1}};
    for (const auto& c : cases) {
        root->slots.clear();
        // The same box stands in for each taken slot, as only null or not null matters here.
        for (bool taken : c.taken) root->slots.emplace_back(taken ? box : nullptr);
        EXPECT_EQ(root->GetVacant(c.size), c.vacant);
    }
}

TEST_F(SortingModeTest, APackIsPouredIntoOneBoxPerKindOfBrick) {
    // Covers all the steps, so the pack holds every brick of the stage.
    sorting->stepCount = static_cast<int>(stage->buildStageList.size());
    // A multiset keeps repeats: its size is the number of bricks poured, and count() of a kind is
    // the capacity its box must have.
    std::unordered_multiset<BrickKind> expected;
    for (const auto& step : stage->buildStageList)
        for (const StageBrickInfo& record : step->buildDataList) expected.insert(record.Kind());
    ASSERT_FALSE(expected.empty());
    views->StartBox();
    EXPECT_TRUE(views->boxCamRoot->activeSelf());
    // Allows a quarter of a second for each brick and one second more; 20 bricks get 6 seconds.
    engine.StepSeconds(0.25 * static_cast<double>(expected.size()) + 1.0);
    EXPECT_EQ(sorting->dragObjects.size(), expected.size());
    // Without the repeats, the size is the number of boxes expected.
    std::unordered_set<BrickKind> kinds(expected.begin(), expected.end());
    EXPECT_EQ(sorting->boxesByKey.size(), kinds.size());
    for (const auto& [key, box] : sorting->boxesByKey) {
        ASSERT_TRUE(box);
        EXPECT_EQ(box->keyName, key);
        EXPECT_EQ(box->maxCount, static_cast<int>(expected.count(key)));
    }
    for (const auto& holder : sorting->dragObjects) EXPECT_TRUE(kinds.contains(holder->keyName));
    // Boxes stand on the slots (as many as fit), the rest wait.
    const int placed = static_cast<int>(
        std::count_if(sorting->slots.begin(), sorting->slots.end(), [](const auto& slot) { return bool(slot); }));
    // With six kinds, four boxes stand on the slots and two are pending; with three, none wait.
    EXPECT_EQ(placed, std::min<int>(4, static_cast<int>(kinds.size())));
    EXPECT_EQ(sorting->pendingBoxes.size(), kinds.size() - static_cast<std::size_t>(placed));
}

// A design in another colour, or a design whose id starts with another's, gets a box of its own.
TEST_F(SortingModeTest, BricksShareABoxOnlyWhenDesignAndColourAreTheSame) {
    // Four bricks of three kinds: the first and last match, the second differs in colour and the
    // third in design, though its id begins with the same text.
    const std::vector<BrickKind> poured = {{"3068", 21}, {"3068", 23}, {"3068bp01", 21}, {"3068", 21}};
    auto& records = stage->buildStageList.front()->buildDataList;
    records.assign(poured.size(), StageBrickInfo{});
    for (std::size_t i = 0; i < poured.size(); ++i) {
        records[i].designID = poured[i].designId;
        records[i].matID = poured[i].matId;
    }
    // Limits the pack to the first step, whose records were just replaced; the other steps keep
    // their own bricks.
    sorting->stepCount = 1;
    views->StartBox();
    engine.StepSeconds(0.25 * static_cast<double>(poured.size()) + 1.0);
    ASSERT_EQ(sorting->dragObjects.size(), poured.size());
    // The bricks come out in the order of the records, so they can be compared index by index.
    for (std::size_t i = 0; i < poured.size(); ++i) EXPECT_EQ(sorting->dragObjects[i]->keyName, poured[i]);
    // Plain text keys in an ordered map let the boxes be compared in one go, whatever order
    // boxesByKey gives them in.
    std::map<std::string, int> boxes; // "design/colour" -> bricks the box takes
    for (const auto& [kind, box] : sorting->boxesByKey) {
        EXPECT_EQ(box->keyName, kind);
        boxes[kind.designId + "/" + std::to_string(kind.matId)] = box->maxCount;
    }
    EXPECT_EQ(boxes, (std::map<std::string, int>{{"3068/21", 2}, {"3068/23", 1}, {"3068bp01/21", 1}}));
}

TEST_F(SortingModeTest, AFullBoxLeavesAndTheLastStartsTheGameView) {
    sorting->slots.assign(4, nullptr);
    auto* box = engine::GameObject::Create("Box")->AddComponent<TileBox>();
    box->boxRoot = sorting;
    box->pos = 0;
    sorting->OccupySet(*box);
    // Three calls set the capacity to three, so the three AddCount calls below fill the box
    // exactly.
    for (int i = 0; i < 3; ++i) box->AddMaxCount();
    // The Ref turns false when the box is destroyed, while the plain pointer would be left
    // dangling.
    engine::Ref<TileBox> watched = box;
    for (int i = 0; i < 3; ++i) box->AddCount();
    // 1.9 seconds is just short of the two-second wait, and the 0.3 below brings it to 2.2, so the
    // two checks close in on the delay from both sides.
    engine.StepSeconds(1.9);
    EXPECT_TRUE(watched);
    EXPECT_FALSE(views->gameCamRoot->activeSelf());
    engine.StepSeconds(0.3);
    EXPECT_FALSE(watched); // left 2 s after the third brick
    EXPECT_FALSE(sorting->slots[0]);
    // This was the only box, so its leaving also ends the sorting and turns the game camera on.
    EXPECT_TRUE(views->gameCamRoot->activeSelf());
}

} // namespace
} // namespace Game::Testing
