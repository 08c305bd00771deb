/*
 * Plays one part to its end on the stage that BuildFixture starts and checks the outcome on the
 * stage, in the save and in the session state. BrickDrag moves the pointer through the screen
 * probe and uses the fixture's StepUntil to let time pass. The order is fixed: start, wait for the
 * bag, open it, then one brick per round with WaitForStep between rounds.
 */
#include "tests/game/ScreenPlay.h"
#include "tests/game/build/BuildFixture.h"

#include "engine/core/Screen.h"

#include "game/build/BuildShine.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/TilesIcon.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// The build stage on a 540x960 screen, played where the screen probe shows each target on top.
class BuildPlayThroughTest : public BuildFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        // A skip in SetUp keeps the test body from running, so a machine without the device
        // reports a skip and not failed taps.
        if (!screen.available()) GTEST_SKIP() << "no EGL device for the screen probe: " << screen.error();
    }
    // The returned object calls back into this fixture, so it must not outlive it.
    BrickDrag Drags() {
        return BrickDrag(screen.play(),
                         [this](const BrickDrag::Condition& done, double seconds) { return StepUntil(done, seconds); });
    }
    // A finished part also ends the wait, since after the last brick there is no next step to
    // become ready.
    bool WaitForStep() {
        return StepUntil([&] { return stage->isFinished || (stage->isCanAuto && !stage->isShowPack); }, 10.0);
    }

    ScreenPlay screen{engine};
};

TEST_F(BuildPlayThroughTest, DraggingEveryLooseBrickOntoItsGhostFinishesThePart) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return stage->bag->isOpening; }, 3.0));
    ASSERT_TRUE(Drags().OpenBag(*stage));
    ASSERT_TRUE(WaitForStep());
    engine.StepSeconds(1.0); // the bricks come to rest in the tray

    int placed = 0;
    for (int guard = 0; guard < 20 && !stage->isFinished; ++guard) {
        ASSERT_FALSE(stage->pendingTargets.empty());
        BE::Building* ghost = stage->pendingTargets.front().get();
        BE::Building* brick = Drags().LooseBrickOnto(*stage, *ghost);
        ASSERT_NE(brick, nullptr) << "brick " << placed << " " << ghost->BricksID << " did not land";
        ++placed;
        ASSERT_TRUE(StepUntil([&] { return !brick->buildShine || !brick->buildShine->isShowing; }, 2.0));
        engine.StepSeconds(1.0); // the landing routine and, after a step, the next step's drop
        ASSERT_TRUE(WaitForStep());
        engine.StepSeconds(1.0);
    }
    EXPECT_TRUE(stage->isFinished);
    EXPECT_NE(ui.FindWindow<UI::ModelPartFinishUI>(), nullptr) << "the part-finish window opened";
    // One past the last index, so no step is current any more.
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
