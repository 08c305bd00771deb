#include "tests/e2e/build/PlayFixture.h"

#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/SceneTown.h"
#include "game/build/StageRoot.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/collection/ModelRewardIcon.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

namespace Game::Testing {
namespace {

// The whole game from boot: home, into the build of the current set, one part played with the
// pointer, the part-finish window, and home again.
class BuildLoopTest : public PlayFixture {};

TEST_F(BuildLoopTest, APartPlayedWithThePointerIsCountedBackHome) {
    Boot(true);
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) << "no home scene";
    PlayerMgr& player = *PlayerMgr::Instance();
    const int set = player.GetPlayerData()->curSetID;
    const int model = TableMgr::Instance()->setTable.GetItemByID(set)->model;
    const int partsBefore = player.GetStageData(model) ? player.GetStageData(model)->stageID : 0;

    // The start button: the set is entered and the build scene loads behind the curtain.
    ASSERT_TRUE(StepUntil([] { return UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI") != nullptr; }, 10.0));
    auto* home = UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI");
    ASSERT_TRUE(home->startBtn);
    // The start button shows once the home model stands.
    ASSERT_TRUE(StepUntil([&] { return home->startBtn->gameObject()->activeInHierarchy(); }, 5.0));
    engine.Step();
    ASSERT_TRUE(play().Tap(*home->startBtn->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Current<BuildSceneState>() && !Switching(); }, 30.0)) << "no build scene";
    engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(engine::Object::FindObjectOfType<BuildingUI>());
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0)) << "the build did not start";

    // The bag is swiped open and the bricks rain into the tray.
    ASSERT_TRUE(Drags().OpenBag(*stage));
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    engine.StepSeconds(1.0);
    ASSERT_TRUE(stage);

    const auto playing = [&] { return stage && !stage->isFinished; };
    for (int guard = 0; guard < 40 && playing(); ++guard) {
        ASSERT_FALSE(stage->pendingTargets.empty());
        BE::Building* ghost = stage->pendingTargets.front().get();
        ASSERT_TRUE(DragLooseBrickOnto(*stage, *ghost)) << "no loose " << ghost->BricksID << " landed";
        // The landing and, after a step, the book, the next step and its drop.
        StepUntil([&] { return !playing(); }, 2.0);
        ASSERT_TRUE(StepUntil([&] { return !playing() || (stage->isCanAuto && !stage->isShowPack); }, 10.0));
        StepUntil([&] { return !playing(); }, 1.0);
    }
    ASSERT_FALSE(playing());
    ASSERT_TRUE(StepUntil([&] { return shownPart >= 0; }, 3.0)) << "no part-finish window";
    EXPECT_EQ(shownPart, partsBefore + 1);

    // The ad module allows no interstitial now: the window leaves for home with the part.
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) << "not back home";
    EXPECT_EQ(Current<MainLogicScene>()->id, partsBefore + 1);
    EXPECT_EQ(player.GetStageData(model)->stageID, partsBefore + 1);
    EXPECT_EQ(player.GetStageData(model)->maxWaves, 0);
    EXPECT_EQ(UIMgr::Instance()->FindEntry("ModelPartFinishUI"), nullptr);
    EXPECT_FALSE(engine::Object::FindObjectOfType<BuildingUI>()); // the build scene is gone

    // The finish show replays the part; a tap leads to the reward screen, which counts the part's
    // rewards; its exit shows the home model with the new part built.
    engine::Ref<UI::HomeSceneRoot> homeRoot = engine::Object::FindObjectOfType<UI::HomeSceneRoot>();
    ASSERT_TRUE(homeRoot);
    const auto tipsWindow = [] { return UIMgr::Instance()->FindWindow<UI::ShowTipsUI>("ShowTipsUI"); };
    ASSERT_TRUE(StepUntil([&] { return tipsWindow() != nullptr; }, 5.0)) << "no finish show";
    EXPECT_FALSE(homeRoot->pendingBricks().empty());
    ASSERT_TRUE(StepUntil([&] { return tipsWindow()->canClose; }, 15.0));
    engine.StepSeconds(1.5); // the likes count up as the bubbles fade
    const int likes = player.GetFinishSessionState().likeGained;
    EXPECT_GT(likes, 0);
    EXPECT_EQ(tipsWindow()->GoodNumText->text(), std::to_string(likes));
    ASSERT_TRUE(play().Tap(*tipsWindow()->closeBtn->gameObject()));
    const auto rewardWindow = [] { return UIMgr::Instance()->FindWindow<UI::ModelRewardUI>("ModelRewardUI"); };
    ASSERT_TRUE(StepUntil([&] { return rewardWindow() != nullptr; }, 2.0)) << "no reward screen";
    ASSERT_TRUE(StepUntil([&] { return rewardWindow()->exitBtn->interactable(); }, 5.0));
    ASSERT_FALSE(rewardWindow()->rewardIcons.empty());
    EXPECT_EQ(rewardWindow()->rewardIcons.front()->countText->text(), std::to_string(likes));
    for (const auto& icon : rewardWindow()->rewardIcons) EXPECT_TRUE(icon->root->activeSelf());
    ASSERT_TRUE(play().Tap(*rewardWindow()->exitBtn->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return rewardWindow() == nullptr; }, 2.0));
    engine.StepSeconds(1.0);
    auto* mainScreen = UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI");
    ASSERT_NE(mainScreen, nullptr);
    EXPECT_TRUE(mainScreen->gameObject()->activeSelf());
    ASSERT_NE(homeRoot->builtMesh(), nullptr);
    EXPECT_TRUE(homeRoot->modelRootParent->activeInHierarchy());
    for (const auto& brick : homeRoot->pendingBricks()) EXPECT_TRUE(brick->activeSelf()) << "the new part is shown";
    for (StageRoot* part : homeRoot->modelInstance()->GetComponentsInChildren<StageRoot>(true))
        EXPECT_EQ(part->gameObject()->activeSelf(), part->stageID <= partsBefore + 1) << part->stageID;
}

} // namespace
} // namespace Game::Testing
