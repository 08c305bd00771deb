#include "tests/game/build/BuildFixture.h"

#include "game/build/BuildShine.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/TilesIcon.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class BuildPlayThroughTest : public BuildFixture {
protected:
    // Drags a loose brick of the ghost's kind onto it with the pointer; the landed brick or none.
    BE::Building* DragLooseBrickOnto(BE::Building& ghost) {
        const BrickDrag drag([this] { engine.Step(); },
                             [this](const BrickDrag::Condition& done, double seconds) { return StepUntil(done, seconds); });
        return drag.LooseBrickOnto(*stage, ghost);
    }
    bool WaitForStep() {
        return StepUntil([&] { return stage->isFinished || (stage->isCanAuto && !stage->isShowPack); }, 10.0);
    }
};

TEST_F(BuildPlayThroughTest, DraggingEveryLooseBrickOntoItsGhostFinishesThePart) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return stage->bag->isOpening; }, 3.0));
    SwipeBag();
    ASSERT_TRUE(WaitForStep());
    engine.StepSeconds(1.0); // the bricks come to rest in the tray

    int placed = 0;
    for (int guard = 0; guard < 20 && !stage->isFinished; ++guard) {
        ASSERT_FALSE(stage->pendingTargets.empty());
        BE::Building* ghost = stage->pendingTargets.front().get();
        BE::Building* brick = DragLooseBrickOnto(*ghost);
        ASSERT_NE(brick, nullptr) << "brick " << placed << " " << ghost->BricksID << " did not land";
        ++placed;
        ASSERT_TRUE(StepUntil([&] { return !brick->buildShine || !brick->buildShine->isShowing; }, 2.0));
        engine.StepSeconds(1.0); // the landing routine and, after a step, the next step's drop
        ASSERT_TRUE(WaitForStep());
        engine.StepSeconds(1.0);
    }
    EXPECT_TRUE(stage->isFinished);
    EXPECT_NE(ui.FindWindow<UI::ModelPartFinishUI>(), nullptr) << "the part-finish window opened";
    EXPECT_EQ(stage->curStep, static_cast<int>(stage->buildStageList.size())) << "no further step started";
    EXPECT_EQ(placed, 5);
    EXPECT_EQ(stage->finishTilesCount, 5);
    EXPECT_EQ(player->GetStageData(kModel)->stageID, 1);
    EXPECT_EQ(player->GetStageData(kModel)->maxWaves, 0);
    EXPECT_EQ(Data().LoadStageRecord(kModel), nullptr);
    EXPECT_EQ(player->GetFinishSessionState().expGained, 5);
}

} // namespace
} // namespace Game::Testing
