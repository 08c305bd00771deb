/*
 * Tests the guide module on the home screen, guide by guide: how a guide takes hold of its target,
 * when it ends, what it saves and what it starts next. ShowGuide begins a guide if none is
 * current. Some guides then wait for a click or a touch, while others do their work and finish
 * inside the call. A probe window records the end events, the save tells which guides count as
 * finished, and recorded calls stand for the dialogues and activity screens that guides ask for.
 * Windows and buttons must be open and visible before the guide that needs them starts.
 */
#include "game/tasks/GuideMgr.h"

#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "engine/ui/Input.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/SeasonBattlePassUI.h"
#include "game/activities/SpinUI.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/collection/ThemeScene.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/content/ResourceMgr.h"
#include "game/save/BattlePassData.h"
#include "game/shop/PowerPopUI.h"
#include "game/shop/ShopWindows.h"
#include "game/tasks/DialogueUI.h"
#include "game/tasks/GuideBtnUI.h"
#include "game/tasks/OptionalGuideHelper.h"
#include "game/tasks/TaskWindows.h"
#include "game/ui/MenuUI.h"
#include "tests/game/ui/HomeFixture.h"

#include <functional>

namespace Game::Testing {
namespace {

// Keeps the guide ids of the GUIDE_END events it receives.
class GuideEndProbe : public UIObject {
public:
    // The pointer form of any_cast yields null for an argument of another type, so events without
    // an int are passed over instead of throwing.
    void OnEvent(GameEventId id, const std::any& arg) override {
        UIObject::OnEvent(id, arg);
        if (const int* guide = std::any_cast<int>(&arg); guide && id == GameEventId::GUIDE_END) ends.push_back(*guide);
    }
    // Kept in order of arrival with repeats, so a test can check both the order and that each end
    // was sent once.
    std::vector<int> ends;
};

class GuideMgrTest : public HomeFixture {
protected:
    GuideMgrTest() {
        UI::TaskWindows::RegisterTemplates();
        engine::Resources::RegisterTemplate("UI/GuideEndProbe", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<GuideEndProbe>();
        });
        EnterHome(1);
        ui.Close("DialogueUI"); // the story of the first part
        Frames(1);
        // Where the home model loads (after a booted suite), the start button waits for it.
        RunUntil([&] { return Home().startRoot->activeInHierarchy(); }, 5);
        // The probe opens last, so guide ends during the set-up are not in its list. The UI owns
        // the window and this is a plain pointer to it.
        probe = dynamic_cast<GuideEndProbe*>(ui.Open("GuideEndProbe"));
    }
    UI::MainUI& Home() { return *Main(); }
    bool Finished(int id) { return player->IsGuideFinished(id); }
    // A tap anywhere, with the guide ticked each frame as the boot component does.
    void Touch() {
        // The pointer stays down for two frames with a guide tick after each, so the guide sees
        // the press. The tick is made by hand here, and none follows the release.
        engine::Input::PointerDown(-1, {10, 10});
        for (int frame = 0; frame < 2; ++frame) {
            engine.Step(1);
            guide.Tick();
        }
        engine::Input::PointerUp(-1, {10, 10});
        engine.Step(1);
    }

    GuideEndProbe* probe = nullptr;
};

TEST_F(GuideMgrTest, AButtonGuideLiftsItsTargetUntilTheTargetIsClickedOnce) {
    engine::ui::Button& theme = *Home().themeBtn;
    // A guide does not start on a hidden target, so the button is switched on first.
    theme.gameObject()->SetActive(true);
    // The parent and the listener count are noted before the start, because the guide moves the
    // button and adds a listener, and both must be undone at its end.
    engine::Transform* place = theme.transform()->parent();
    const int listeners = theme.onClick.listenerCount();
    guide.ShowGuide(10);
    ASSERT_TRUE(guide.IsGuideShowing());
    auto* view = dynamic_cast<GuideBtnUI*>(guide.guideView.get());
    ASSERT_NE(view, nullptr);
    // While the guide runs the button sits under the view's own root, and the mask takes the
    // touches meant for the rest of the screen.
    EXPECT_EQ(theme.transform()->parent(), view->targetRoot.get());
    EXPECT_TRUE(view->guideMask->raycastTarget);
    EXPECT_EQ(theme.onClick.listenerCount(), listeners + 1);
    // Invoke runs the button's listeners directly, without a pointer, and the guide's added
    // listener closes it within this call.
    theme.onClick.Invoke();
    EXPECT_EQ(guide.CurrentGuideId, 0);
    EXPECT_FALSE(guide.IsGuideShowing());
    EXPECT_EQ(theme.transform()->parent(), place);
    EXPECT_EQ(theme.onClick.listenerCount(), listeners); // the close listener is gone
    EXPECT_TRUE(Finished(10));
    EXPECT_EQ(probe->ends, std::vector<int>{10});
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_guide_click type=14"), 1);
    Home().storeBtn->gameObject()->SetActive(true);
    guide.ShowGuide(6);
    theme.onClick.Invoke(); // an earlier guide's target no longer closes the next guide
    EXPECT_EQ(guide.CurrentGuideId, 6);
}

TEST_F(GuideMgrTest, AStartWhileAGuideIsCurrentIsDropped) {
    Home().themeBtn->gameObject()->SetActive(true);
    guide.ShowGuide(10);
    guide.ShowGuide(6);
    EXPECT_EQ(guide.CurrentGuideId, 10);
    // The second start is not merely kept back: the store button was not lifted into a guide view
    // at all.
    EXPECT_NE(Home().storeBtn->transform()->parent()->gameObject()->name, "TargetRoot");
}

TEST_F(GuideMgrTest, AGuideWithoutItsWindowOrTargetEndsUnsavedAndLaterStartsWork) {
    // On the bare home screen none of these finds what it needs. Each one has to put the current
    // id back to 0 within the call, or the next start in the loop would be dropped.
    for (int id : {13, 17, 20, 24, 25, 27, 11}) {
        guide.ShowGuide(id);
        EXPECT_EQ(guide.CurrentGuideId, 0) << id;
        EXPECT_FALSE(guide.IsGuideShowing()) << id;
        EXPECT_FALSE(Finished(id)) << id;
    }
    // A guide that could not be shown still sends its end event, once and in order, though it is
    // not saved as finished.
    EXPECT_EQ(probe->ends, (std::vector<int>{13, 17, 20, 24, 25, 27, 11}));
    guide.ShowGuide(10); // the theme button is hidden until its module opens
    EXPECT_EQ(guide.CurrentGuideId, 0);
    Home().themeBtn->gameObject()->SetActive(true);
    guide.ShowGuide(10);
    EXPECT_EQ(guide.CurrentGuideId, 10);
}

TEST_F(GuideMgrTest, TheStartGuideTopsTheEnergyUpToThirty) {
    // Thirty is a floor and not an amount added: 0 and 29 both become 30, while 30 and 45 stay as
    // they are.
    for (const auto& [before, after] : {std::pair{29, 30}, std::pair{30, 30}, std::pair{0, 30}, std::pair{45, 45}}) {
        player->SetCurrency(CurrencyType::POWER, before, false);
        guide.ShowGuide(1);
        EXPECT_EQ(player->GetCurrency(CurrencyType::POWER), after) << before;
        EXPECT_TRUE(guide.IsGuideShowing());
        // Closes the guide so that the next pass can start it again; otherwise that start would be
        // ignored and the energy left as set.
        guide.CloseGuide();
    }
}

TEST_F(GuideMgrTest, TheMenuGuideChainsTheRatingPromptWhichIsSavedAtOnce) {
    ASSERT_NE(ui.Open("MenuUI", 0), nullptr);
    auto* menu = ui.FindWindow<UI::MenuUI>();
    guide.ShowGuide(9);
    ASSERT_TRUE(guide.IsGuideShowing());
    // Closing the menu finishes guide 9, which starts 31 in the same call. Guide 31 is saved as
    // soon as it has opened the rating window and does not stay current while that window is open.
    menu->closeBtn->onClick.Invoke();
    EXPECT_TRUE(Finished(9));
    EXPECT_TRUE(Finished(31));
    EXPECT_TRUE(IsOpen("RatingUI"));
    EXPECT_EQ(guide.CurrentGuideId, 0);
}

TEST_F(GuideMgrTest, TheVipGuideOpensTheVipWindowAndItsDialogueTogether) {
    guide.ShowGuide(28);
    EXPECT_TRUE(Asked("VIPUI"));
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(18)"), 1);
    EXPECT_TRUE(Finished(28));
    // Guide 28 finished inside its own call, so nothing is current and this start is not dropped.
    guide.ShowGuide(21);
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(15)"), 1);
}

TEST_F(GuideMgrTest, AHandHintGoesAtTheNextTouchAndSavesNothing) {
    // This is a copy, so a change to the saved list during the hint would show in the comparison
    // below.
    const std::vector<std::int32_t> finished = Data().finishGuides;
    guide.ShowHandHint(101);
    EXPECT_EQ(guide.handHintId, 101);
    EXPECT_TRUE(guide.IsGuideShowing());
    // A hint is not a guide: its id is kept in handHintId while the current guide id is -1. That
    // is why its end event carries -1 and not 101.
    EXPECT_EQ(guide.CurrentGuideId, -1);
    Touch();
    EXPECT_FALSE(guide.IsGuideShowing());
    EXPECT_EQ(guide.handHintId, 0);
    EXPECT_EQ(Data().finishGuides, finished);
    EXPECT_EQ(probe->ends, std::vector<int>{-1}); // nothing was current

    guide.ShowHandHint(101);
    Home().themeBtn->gameObject()->SetActive(true);
    guide.ShowGuide(10); // a guide start removes the hint first
    EXPECT_EQ(guide.handHintId, 0);
    EXPECT_EQ(guide.CurrentGuideId, 10);
    guide.ShowHandHint(103); // ignored while a guide is current
    EXPECT_EQ(guide.handHintId, 0);
    Touch(); // a blocking guide stays
    EXPECT_EQ(guide.CurrentGuideId, 10);
}

TEST_F(GuideMgrTest, TheThemeRewardEnergyRefillAndSpinGuidesWaitForTheirButtonsOnTheRealWindows) {
    ActivityWindows::RegisterTemplates();
    UI::ShopWindows::RegisterTemplates();
    UI::CollectionWindows::RegisterTemplates();
    struct Case {
        int guide;
        const char* window;
        // A function and not a pointer, because the window and its button do not exist yet when
        // the table of cases is built.
        std::function<engine::ui::Button*()> button;
        bool blocking;
    };
    const Case cases[] = {
        {13, "ThemeInfoUI", [&] { return ui.FindWindow<UI::ThemeInfoUI>()->rewardBtn.get(); }, true},
        {17, "PowerPopUI", [&] { return ui.FindWindow<UI::PowerPopUI>()->buyBtn.get(); }, false},
        {27, "SpinUI", [&] { return ui.FindWindow<SpinUI>()->spinButton.get(); }, true},
    };
    for (const Case& step : cases) {
        ASSERT_NE(ui.Open(step.window), nullptr) << step.window;
        guide.ShowGuide(step.guide);
        ASSERT_TRUE(guide.IsGuideShowing()) << step.guide;
        EXPECT_EQ(guide.target.get(), step.button()->transform()) << step.guide;
        EXPECT_EQ(guide.isBlocking, step.blocking) << step.guide;
        // The click on the target ends the guide whether or not it blocks; guide 17 is the one
        // here that does not.
        step.button()->onClick.Invoke();
        EXPECT_EQ(guide.CurrentGuideId, 0) << step.guide;
        EXPECT_TRUE(Finished(step.guide)) << step.guide;
        // The window goes away before the next case, so each guide finds its button on its own
        // window.
        ui.Close(step.window);
        Frames(1);
    }
}

TEST_F(GuideMgrTest, TheThemeSceneGuideWaitsOnASetsRewardButtonAndThenTellsItsStory) {
    ThemeScene::RegisterTemplates();
    engine::GameObject* holder = engine::GameObject::Create("Button");
    // A single reward button under a plain holder takes the place of a whole theme scene, which is
    // enough for guide 12 to find its target.
    engine::GameObject* reward =
        ResourceMgr::Instance()->InstantiateUnder(UI::ThemeSceneRoot::kRewardButton, holder->transform());
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->name, "ThemeModelRewardBtn(Clone)");
    guide.ShowGuide(12);
    ASSERT_TRUE(guide.IsGuideShowing());
    // Here the button stays where it is and the guide's view is attached to it, the reverse of the
    // lifting seen with the theme button.
    EXPECT_EQ(guide.guideView->transform()->parent(), reward->transform()->Find("ModelBtn"));
    reward->transform()->Find("ModelBtn")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(Finished(12));
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(8)"), 1);
}

TEST_F(GuideMgrTest, TheSeasonPassGuidesStartItsPointsPointAtTheFirstClaimAndOpenItsHelp) {
    ActivityWindows::RegisterTemplates();
    BattlePassData& pass = *Data().activityData.battlePassData;
    // The season data is filled in before the screen opens, so the screen starts with 5 points
    // still to be added.
    pass.id = 2; // the shipped season row
    pass.level = 1;
    pass.getExp = 5;
    auto* screen = dynamic_cast<SeasonBattlePassUI*>(ui.Open("SeasonBattlePassUI"));
    ASSERT_NE(screen, nullptr);
    Frames(2);
    EXPECT_FALSE(screen->addingExp); // a first visit's points wait for guide 23
    guide.ShowGuide(23);
    EXPECT_TRUE(screen->addingExp);
    EXPECT_TRUE(Finished(23)); // closed by the screen as its points start
    EXPECT_EQ(guide.CurrentGuideId, 0);
    RunUntil([&] { return !screen->addingExp; }, 5);
    // The points are used up by the animation, so the saved remainder falls from 5 to 0.
    EXPECT_EQ(pass.getExp, 0);

    guide.ShowGuide(24);
    ASSERT_TRUE(guide.IsGuideShowing());
    // Guide 24 points at the lower claim button of the first row that the list shows, so the
    // screen's list has to be built by now.
    auto* row = screen->mBPListView->GetShownItemByIndex(0)->GetComponent<SeasonBattlePassItemUI>();
    EXPECT_EQ(guide.target.get(), row->claimLowBtn->transform());
    row->claimLowBtn->onClick.Invoke();
    EXPECT_TRUE(Finished(24));
    guide.ShowGuide(25);
    // Guide 25 finishes within its call and waits for no click.
    EXPECT_TRUE(Finished(25));
    EXPECT_EQ(guide.CurrentGuideId, 0);
}

TEST_F(GuideMgrTest, AFirstSeasonPassVisitTellsItsStoryThenFillsThePointsAndPointsAtTheFirstClaim) {
    ActivityWindows::RegisterTemplates();
    // The finished parts are set before the activities are initialised and refreshed, as the
    // season's opening depends on them. Only then can its screen be opened.
    SetPartFinish(3); // the shipped season starts at three finished parts
    activities.Init();
    activities.RefreshActivityStates();
    activities.OpenUI(ActivityType::BattlePass, {});
    auto* screen = ui.FindWindow<SeasonBattlePassUI>("SeasonBattlePassUI");
    ASSERT_NE(screen, nullptr);
    const BattlePassData& pass = *Data().activityData.battlePassData;
    EXPECT_EQ(pass.getExp, 25);
    ASSERT_GE(RunUntil([&] { return IsOpen("DialogueUI"); }, 3), 0.0);
    auto* story = ui.FindWindow<UI::DialogueUI>("DialogueUI");
    // Reads the story to its end, with at most 10 clicks. Its end sets off the rest without
    // further help: guide 23 starts the points, and once they have run out guide 24 is showing.
    for (int click = 0; click < 10 && !story->HasClose(); ++click) {
        story->OnClick();
        Frames(1);
    }
    EXPECT_TRUE(Finished(23));
    ASSERT_GE(RunUntil([&] { return !screen->addingExp; }, 10), 0.0);
    EXPECT_EQ(pass.getExp, 0);
    EXPECT_EQ(guide.CurrentGuideId, 24);
    EXPECT_TRUE(guide.IsGuideShowing());
}

TEST_F(GuideMgrTest, TheActivityGuidesOpenTheScreensTheActivityWindowsRegistered) {
    ActivityWindows::RegisterTemplates();
    guide.ShowGuide(22);
    guide.ShowGuide(26);
    EXPECT_EQ(CountCalls("ActivityMgr.OpenUI(1)"), 1);
    EXPECT_EQ(CountCalls("ActivityMgr.OpenUI(2)"), 1);
    guide.ShowGuide(33); // the daily ad sets are not open: nothing to show
    EXPECT_FALSE(Asked("DailyAdSetUI"));
    player->OpenModule(ModuleId::DailyAdSet);
    // Initialised again after the module opens, so that the sets are there to offer. A reward
    // still left is what guide 33 needs before it asks for the window.
    adSets.Init();
    ASSERT_TRUE(adSets.HasRewardLeft());
    guide.ShowGuide(33);
    EXPECT_TRUE(Asked("DailyAdSetUI"));
    // For guide 33 the finish comes with its second start, since the first had nothing to show.
    for (int id : {22, 26, 33}) EXPECT_TRUE(Finished(id)) << id;
    EXPECT_EQ(guide.CurrentGuideId, 0);
}

TEST_F(GuideMgrTest, ATemplateFileKeepsTheOptionalGuideHelper) {
    engine::GameObject* marked = engine::GameObject::Create("Marked");
    marked->AddComponent<OptionalGuideHelper>();
    // The component goes through the template's JSON form and back; the rebuilt object must carry
    // it, or a template saved to a file would lose it.
    const engine::Json form = engine::TemplateFile::ToJson(*marked);
    engine::Result<engine::GameObject*> built = engine::TemplateFile::FromJson(form);
    ASSERT_TRUE(built) << built.Error();
    EXPECT_NE(built.Value()->GetComponent<OptionalGuideHelper>(), nullptr);
}

TEST_F(GuideMgrTest, EarlyPlayerLevelsEndAtSix) {
    Data().playerInfo.playerLevel = 5;
    // Level 5 still counts as early and 6 does not, so the limit itself is excluded.
    EXPECT_TRUE(guide.IsEarlyPlayerLevel());
    Data().playerInfo.playerLevel = 6;
    EXPECT_FALSE(guide.IsEarlyPlayerLevel());
}

} // namespace
} // namespace Game::Testing
