#include "tests/game/build/BuildFixture.h"

#include "engine/physics/MeshCollider.h"
#include "game/build/BuildShine.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/TilesIcon.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class BuildPlayThroughTest : public BuildFixture {
protected:
    BE::Building* LooseBrickFor(const BE::Building& ghost) {
        for (const auto& loose : stage->looseBricks)
            if (loose && !loose->Landed && !loose->buildingTarget && loose->gameObject()->activeInHierarchy() &&
                loose->SameKind(ghost))
                return loose.get();
        return nullptr;
    }
    // Presses on the brick, drags the pointer so that the ray 50 px above it meets the ghost, holds
    // until the brick lands and releases.
    bool DragOnto(BE::Building& brick, BE::Building& ghost) {
        const engine::Vector2 from = ScreenPoint(brick.mc->bounds().center);
        const engine::Vector2 to =
            ScreenPoint(ghost.modelPoint->transform()->position()) - engine::Vector2(0.0f, BE::SceneTown::kRayLift);
        engine::Input::PointerDown(-1, from);
        engine.Step();
        if (town().buildingSelected.get() != &brick) return false;
        constexpr int kDragFrames = 20;
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            engine::Input::PointerMove(-1, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
            engine.Step();
        }
        const bool landed = StepUntil([&] { return brick.Landed; }, 3.0);
        engine::Input::PointerUp(-1, to);
        engine.Step();
        return landed;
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
        BE::Building* brick = LooseBrickFor(*ghost);
        ASSERT_NE(brick, nullptr) << "no loose " << ghost->BricksID;
        ASSERT_TRUE(DragOnto(*brick, *ghost)) << "brick " << placed << " " << brick->BricksID << " did not land";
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
