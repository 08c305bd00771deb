/*
 * Plays the game from boot into a build, finishes the first step, leaves through the HUD and
 * checks what the save keeps. StepUntil runs frames until a condition holds, so a wait for the
 * scene, window or button comes before the tap that needs it. The player data is shared by test
 * and game: the test puts finished models into it on the home screen, then reads back what the
 * build and the exit wrote.
 */
#include "tests/e2e/build/PlayFixture.h"

#include "engine/core/Screen.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/StageData.h"
#include "game/tables/TableMgr.h"
#include "game/ui/ExitUI.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

#include <memory>

namespace Game::Testing {
namespace {

// A player who has finished two other models leaves a build through the HUD's exit button and the
// confirmation's OK.
class BuildExitTest : public PlayFixture {
protected:
    // Walks the model table in its own order and stores a finished record for the first two ids
    // other than `current`: with ids 1, 2, 3 and `current` 1, models 2 and 3 are marked. A table
    // with fewer other models gives fewer records and no failure here.
    static void FinishTwoOtherModels(PlayerMgr& player, int current) {
        int finished = 0;
        for (const Model_TableItem* row : TableMgr::Instance()->modelTable.Items()) {
            const int id = row->id;
            if (id == current || finished == 2) continue;
            auto record = std::make_unique<StageData>();
            record->modelID = id;
            record->finish = true;
            player.GetPlayerData()->stageDatas.Set(id, std::move(record));
            ++finished;
        }
    }
};

TEST_F(BuildExitTest, ExitAfterAStepGoesHomeAndLeavesThePartToStartAgain) {
    engine::Screen::SetResolution(540, 960, false);
    Boot(true);
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) << "no home scene";
    PlayerMgr& player = *PlayerMgr::Instance();
    const int model = TableMgr::Instance()->setTable.GetItemByID(player.GetPlayerData()->curSetID)->model;
    // The records go in while the home screen is up, before the HUD exists whose exit button is
    // expected to show for them.
    FinishTwoOtherModels(player, model);
    ASSERT_TRUE(StepUntil([] { return UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI") != nullptr; }, 10.0));
    auto* home = UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI");
    ASSERT_TRUE(StepUntil([&] { return home->startBtn->gameObject()->activeInHierarchy(); }, 5.0));
    engine.Step();
    ASSERT_TRUE(play().Tap(*home->startBtn->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Current<BuildSceneState>() && !Switching(); }, 30.0)) << "no build scene";
    engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0)) << "the build did not start";

    // The first step is built.
    ASSERT_TRUE(Drags().OpenBag(*stage));
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    const int firstStep = stage->curStep;
    // A step may need several bricks, so ghosts are filled until curStep moves. The result of the
    // wait is unused: when the step needs more bricks it runs out after 2 seconds and the loop
    // takes the next pending ghost.
    while (stage->curStep == firstStep) {
        ASSERT_FALSE(stage->pendingTargets.empty());
        ASSERT_TRUE(DragLooseBrickOnto(*stage, *stage->pendingTargets.front()));
        StepUntil([&] { return stage->curStep != firstStep; }, 2.0);
    }
    const auto saved = player.GetPlayerData()->LoadStageRecord(model);
    ASSERT_TRUE(saved) << "no step progress saved";
    // curStep is an index and finishWaves a count, so finishing step 0 saves 1.
    EXPECT_EQ(saved->finishWaves, firstStep + 1) << "the step was saved";
    // Read before the exit, because the check back home compares against this value.
    const int partsBefore = player.GetStageData(model)->stageID;

    // Exit, then OK in the confirmation.
    auto* hud = engine::Object::FindObjectOfType<BuildingUI>();
    ASSERT_TRUE(hud->exitBtn->activeInHierarchy()) << "no exit button for a player with two finished models";
    ASSERT_TRUE(play().Tap(*hud->exitBtn));
    ASSERT_TRUE(StepUntil([] { return UIMgr::Instance()->FindWindow<UI::ExitUI>("ExitUI") != nullptr; }, 1.0));
    auto* confirm = UIMgr::Instance()->FindWindow<UI::ExitUI>("ExitUI");
    engine.Step();
    ASSERT_TRUE(play().Tap(*confirm->okBtn->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) << "not back home";
    EXPECT_FALSE(engine::Object::FindObjectOfType<BuildingUI>()) << "the build scene is gone";
    EXPECT_EQ(UIMgr::Instance()->FindEntry("ExitUI"), nullptr);
    const StageData* record = player.GetStageData(model);
    EXPECT_EQ(record->stageID, partsBefore) << "finished parts are kept";
    EXPECT_EQ(record->maxWaves, 0) << "the part starts from its first step again";
    // The same lookup found a record before the exit, so an empty result shows that leaving drops
    // the step progress while the stage data keeps its finished parts.
    EXPECT_FALSE(player.GetPlayerData()->LoadStageRecord(model)) << "no resume offered";
}

} // namespace
} // namespace Game::Testing
