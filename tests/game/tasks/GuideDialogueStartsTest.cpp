/*
 * Plays the booted game through the stories that lead to guides: each test brings up a window or
 * scene, reads the story that opens over it and checks which guide follows and which button it
 * points at. Story groups and guides are numbered separately, so story 17 leads to guide 27 and
 * has nothing to do with guide 17. Control passes from story to guide to a tap or click on the
 * target, which finishes the guide and may start the next story.
 */
#include "engine/core/Ref.h"
#include "engine/ui/Input.h"
#include "game/activities/SpinUI.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/net/UserDataManager.h"
#include "game/save/PowerMgr.h"
#include "game/shop/PowerPopUI.h"
#include "game/tasks/DialogueUI.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/GuideUI.h"
#include "tests/game/collection/ThemeFixture.h"

namespace Game::Testing {
namespace {

// The booted game at home with its welcome story read: the stories that the energy window, the
// spin screen and a theme's first visit tell lead to their guides.
class GuideDialogueStartsTest : public ThemeFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, as it boots the game that the guide module and the
        // welcome story belong to.
        ThemeFixture::SetUp();
        guide = GuideMgr::Instance();
        ASSERT_NE(guide, nullptr);
        ReadStory();
        // A guide still running would cause the test's own guide to be dropped, because a start is
        // ignored while another guide is current.
        if (guide->CurrentGuideId > 0) guide->CloseGuide();
    }
    // Reads the open story to its end: the group read, or 0 when none was open.
    int ReadStory() {
        engine::Ref<UI::DialogueUI> story = Windows().FindWindow<UI::DialogueUI>("DialogueUI");
        if (!story) return 0;
        // The group is copied before the clicks because the window can be gone once the story has
        // ended. The loop checks the reference again on each pass for the same reason, and 20
        // clicks is its limit.
        const int group = story->groupId;
        for (int click = 0; click < 20 && story && !story->HasClose(); ++click) {
            story->OnClick();
            engine.Step();
        }
        engine.Step();
        return group;
    }
    // Waits for the story that opens over a window.
    int WaitAndReadStory(double seconds) {
        // Counts 60 frames to a second, so a wait of 2 gives up after 120 frames. If no story has
        // opened by then, ReadStory returns 0.
        for (int frame = 0; frame < seconds * 60 && !Windows().FindWindow<UI::DialogueUI>("DialogueUI"); ++frame)
            engine.Step();
        return ReadStory();
    }
    // A tap in a corner, with the guide ticked as the boot component does.
    void Touch() {
        engine::Input::PointerDown(-1, {10, 10});
        engine.Step(2);
        engine::Input::PointerUp(-1, {10, 10});
        engine.Step();
    }
    // Compares the guide's target with the button's transform; a null button gives false.
    bool GuideOn(engine::ui::Button* button) const {
        return guide->IsGuideShowing() && button && guide->target.get() == button->transform();
    }

    GuideMgr* guide = nullptr;
};

TEST_F(GuideDialogueStartsTest, ShortEnergyOpensTheEnergyWindowWhoseStoryPointsAtItsRefill) {
    // With no energy the start button leads to the energy window instead of a level.
    PowerMgr::Instance()->SetPower(0);
    Windows().FindWindow<UI::MainUI>()->OnStartBtnClick();
    EXPECT_EQ(WaitAndReadStory(2), 9);
    auto* window = Windows().FindWindow<UI::PowerPopUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guide->CurrentGuideId, 17);
    EXPECT_TRUE(GuideOn(window->buyBtn.get()));
    EXPECT_FALSE(guide->isBlocking);
    // Guide 17 does not block, so a tap away from the button is enough to end it and save it as
    // finished.
    Touch();
    EXPECT_TRUE(Player().IsGuideFinished(17));
    EXPECT_FALSE(guide->IsGuideShowing());

    Windows().Close("PowerPopUI");
    engine.Step(2);
    Windows().Open("PowerPopUI");
    EXPECT_EQ(WaitAndReadStory(1), 0); // told once
}

TEST_F(GuideDialogueStartsTest, TheSpinScreensStoryPointsAtItsSpinButton) {
    auto* wheel = dynamic_cast<SpinUI*>(Windows().Open("SpinUI"));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(WaitAndReadStory(3), 17);
    EXPECT_EQ(guide->CurrentGuideId, 27);
    ASSERT_TRUE(GuideOn(wheel->spinButton.get()));
    EXPECT_TRUE(guide->isBlocking);
    // This guide blocks, and the click on its own target is what finishes it.
    wheel->spinButton->onClick.Invoke();
    EXPECT_TRUE(Player().IsGuideFinished(27));
}

TEST_F(GuideDialogueStartsTest, UnlockedThemesLeadToTheThemeButtonAndItsLibrary) {
    // The four finished parts and the open module are in place before the home scene is entered,
    // since its entry is what brings up story 6.
    UserDataManager::Instance()->SetStatInt(StatKey::PartFinish, 4, StoreCategory::Statistics);
    Player().OpenModule(ModuleId::Theme);
    SceneLoadMgr::Instance()->EnterHomeScene(0, nullptr, false);
    EXPECT_EQ(WaitAndReadStory(10), 6);
    auto* main = Windows().FindWindow<UI::MainUI>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(guide->CurrentGuideId, 10);
    ASSERT_TRUE(GuideOn(main->themeBtn.get()));
    main->themeBtn->onClick.Invoke();
    EXPECT_TRUE(Player().IsGuideFinished(10));
    engine.StepSeconds(1.0);
    EXPECT_TRUE(Windows().FindWindow<UIObject>("ThemeLibraryUI"));
}

TEST_F(GuideDialogueStartsTest, AThemesFirstVisitPointsAtAFinishedSetsRewardAndThenAtTheSeriesReward) {
    Own(1001, 0, true);
    Own(1002, 0, false);
    Player().FinishGuide(10); // the theme button's guide led here
    UI::ThemeSceneRoot* root = EnterTheme(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(WaitAndReadStory(1), 7);
    EXPECT_EQ(guide->CurrentGuideId, 12);
    ASSERT_TRUE(guide->IsGuideShowing());
    // The reward button belongs to the scene and no window field leads to it, so it is found from
    // the guide: the guide's view hangs directly under the button, whose own parent is the reward
    // prefab.
    engine::Transform* setButton = guide->guideView->transform()->parent();
    ASSERT_NE(setButton, nullptr);
    EXPECT_EQ(setButton->parent()->gameObject()->name, "ThemeModelRewardBtn(Clone)");
    const int diamonds = Player().GetDiamonds();
    setButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Player().GetDiamonds(), diamonds + 1);
    EXPECT_TRUE(Player().IsGuideFinished(12));

    EXPECT_EQ(WaitAndReadStory(1), 8);
    auto* info = Windows().FindWindow<UI::ThemeInfoUI>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(guide->CurrentGuideId, 13);
    ASSERT_TRUE(GuideOn(info->rewardBtn.get()));
    // Clicks on the scene are switched off by hand, so that reading true afterwards shows that
    // ending the guide switched them on.
    root->SetModelCanClick(false);
    info->rewardBtn->onClick.Invoke();
    EXPECT_EQ(guide->CurrentGuideId, 0);
    EXPECT_TRUE(root->GetModelCanClick()); // the end of guide 13 gives the scene its clicks back
}

} // namespace
} // namespace Game::Testing
