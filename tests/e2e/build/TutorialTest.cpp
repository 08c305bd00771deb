#include "tests/e2e/build/PlayFixture.h"

#include "game/build/BuildSceneState.h"
#include "game/collection/ShowTipsUI.h"
#include "game/save/PlayerMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/GuideUI.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

namespace Game::Testing {
namespace {

// A new player's tutorial from boot: the welcome story, the hand on the start button, the build
// scene's story and drag guide, the first part and home again.
class TutorialTest : public PlayFixture {
protected:
    TutorialTest() { dismissStories = false; }
    static GuideMgr& Guide() { return *GuideMgr::Instance(); }
    static UI::DialogueUI* Dialogue() { return UIMgr::Instance()->FindWindow<UI::DialogueUI>("DialogueUI"); }
    // Taps through the open dialogue until it closes; the last row read, or 0.
    int ReadDialogue() {
        int lastRow = 0;
        for (int tap = 0; tap < 20 && Dialogue(); ++tap) {
            if (Dialogue()->currentRow) lastRow = Dialogue()->currentRow->id;
            EXPECT_TRUE(TapStory(play()));
            engine.Step();
        }
        return Dialogue() ? 0 : lastRow;
    }
    static bool Finished(int guide) { return PlayerMgr::Instance()->IsGuideFinished(guide); }
};

TEST_F(TutorialTest, ANewPlayerIsGuidedFromTheWelcomeThroughTheFirstPart) {
    Boot(true);
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching() && Dialogue(); }, 30.0))
        << "no welcome story at home";
    EXPECT_FALSE(StoryDialogueMgr::Instance()->IsIdle());
    ASSERT_TRUE(StepUntil([] { return Dialogue()->typingDone; }, 5.0));
    EXPECT_EQ(ReadDialogue(), 2);

    // Guide 1: a hand on the start button, which the start closes.
    EXPECT_EQ(Guide().CurrentGuideId, 1);
    auto* home = UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(StepUntil([&] { return home->startBtn->gameObject()->activeInHierarchy(); }, 5.0));
    ASSERT_TRUE(Guide().IsGuideShowing());
    EXPECT_EQ(Guide().guideView->transform()->parent(), home->startBtn->transform());
    engine.Step();
    ASSERT_TRUE(play().Tap(*home->startBtn->gameObject())) << "the hand blocks the start";
    EXPECT_TRUE(Finished(1));
    EXPECT_EQ(Guide().CurrentGuideId, 0);

    // The build scene: its story starts guide 2, the drag from the tray to the model.
    ASSERT_TRUE(StepUntil([] { return Current<BuildSceneState>() && !Switching(); }, 30.0)) << "no build scene";
    engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0));
    ASSERT_TRUE(Drags().OpenBag(*stage));
    ASSERT_TRUE(StepUntil([] { return Dialogue() != nullptr; }, 15.0)) << "no story in the build";
    EXPECT_EQ(ReadDialogue(), 3);
    ASSERT_EQ(Guide().CurrentGuideId, 2);
    ASSERT_TRUE(Guide().IsGuideShowing());
    EXPECT_EQ(Guide().currentAction, GuideActionType::Drag);
    EXPECT_EQ(Guide().guideView->transform()->parent()->gameObject()->name, "TilesRoot");
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    engine.StepSeconds(1.0);

    // The first landed brick closes the drag guide; the part is played to its end.
    const auto playing = [&] { return stage && !stage->isFinished; };
    for (int guard = 0; guard < 40 && playing(); ++guard) {
        ASSERT_FALSE(stage->pendingTargets.empty());
        BE::Building* ghost = stage->pendingTargets.front().get();
        ASSERT_TRUE(DragLooseBrickOnto(*stage, *ghost)) << "a brick did not land under the guide";
        EXPECT_TRUE(Finished(2));
        EXPECT_FALSE(Guide().IsGuideShowing());
        StepUntil([&] { return !playing(); }, 2.0);
        ASSERT_TRUE(StepUntil([&] { return !playing() || (stage->isCanAuto && !stage->isShowPack); }, 10.0));
        StepUntil([&] { return !playing(); }, 1.0);
    }
    ASSERT_FALSE(playing());

    // Home again, with no guide in the way of the finish show.
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) << "not back home";
    EXPECT_LE(Guide().CurrentGuideId, 0);
    const auto tipsWindow = [] { return UIMgr::Instance()->FindWindow<UI::ShowTipsUI>("ShowTipsUI"); };
    ASSERT_TRUE(StepUntil([&] { return tipsWindow() && tipsWindow()->canClose; }, 20.0)) << "no finish show";
    EXPECT_TRUE(play().Tap(*tipsWindow()->closeBtn->gameObject()));
}

} // namespace
} // namespace Game::Testing
