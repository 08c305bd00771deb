#include "tests/e2e/StoryTaps.h"
#include "tests/game/ScreenPlay.h"
#include "tests/game/build/BrickDrag.h"
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/Screen.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/collection/FlyBoxUI.h"
#include "game/collection/GetNewSetUI.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

namespace Game::Testing {
namespace {

// The whole game from boot on a 540x960 screen, played where the screen probe shows each target:
// the last part of the current set built, back home the next set revealed, the completed set's
// theme visited in FinishSet mode, and home again.
class ThemeFlowTest : public BootFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        if (!screen.available()) GTEST_SKIP() << "no EGL device for the screen probe: " << screen.error();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const bool reading = TapStory(play()); // the stories are read on the way
            if (!reading && done()) return true;
            engine.Step();
        }
        return done();
    }
    template <class Logic>
    static Logic* Current() {
        auto* scenes = SceneLoadMgr::Instance();
        return scenes->IsSwitching() ? nullptr : dynamic_cast<Logic*>(scenes->CurrentLogic());
    }
    static UIMgr& Windows() { return *UIMgr::Instance(); }
    engine::testing::PlayThrough& play() { return screen.play(); }

    // Builds the current part with the HUD's auto-place, one brick after another.
    void BuildPart() {
        ASSERT_TRUE(StepUntil([] { return Current<BuildSceneState>(); }, 30.0)) << "no build scene";
        engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        ASSERT_TRUE(stage);
        ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0));
        const BrickDrag drags(play(),
                              [this](const BrickDrag::Condition& done, double s) { return StepUntil(done, s); });
        ASSERT_TRUE(drags.OpenBag(*stage));
        for (int guard = 0; guard < 400 && stage && !stage->isFinished; ++guard) {
            StepUntil([&] { return !stage || stage->isFinished || stage->AutoBuidling(0); }, 10.0);
            engine.StepSeconds(0.5);
        }
        ASSERT_TRUE(!stage || stage->isFinished) << "the part was not finished";
    }

    ScreenPlay screen{engine};
};

TEST_F(ThemeFlowTest, TheLastPartOfASetLeadsThroughTheRevealAndItsThemeBackHome) {
    Boot(true);
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() != nullptr; }, 30.0)) << "no home scene";
    PlayerMgr& player = *PlayerMgr::Instance();
    const int set = player.GetPlayerData()->curSetID;
    const Model_TableItem* model = TableMgr::Instance()->modelTable.GetItemByID(set);
    ASSERT_NE(model, nullptr);
    player.GetStageData(set)->stageID = model->stage() - 1; // one part left

    ASSERT_TRUE(StepUntil([] { return Windows().FindWindow<UI::MainUI>("MainUI") != nullptr; }, 10.0));
    auto* home = Windows().FindWindow<UI::MainUI>("MainUI");
    // The start button shows once the home model stands.
    ASSERT_TRUE(StepUntil([&] { return home->startBtn->gameObject()->activeInHierarchy(); }, 5.0));
    engine.Step();
    ASSERT_TRUE(play().Tap(*home->startBtn->gameObject()));
    BuildPart();
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() != nullptr; }, 60.0)) << "not back home";
    ASSERT_TRUE(player.IsSetFinished(set));
    ASSERT_TRUE(player.GetFinishSessionState().setFinished);
    EXPECT_EQ(player.GetFinishSessionState().modelID, set);
    // The part's result, which the theme's arrival reads; the home's reward sequence resets it before
    // the visit below, so it is kept here.
    const FinishSessionState finished = player.GetFinishSessionState();
    // The finish show's tips lead on with taps on what they show.
    const auto tips = [] { return Windows().FindWindow<UI::ShowTipsUI>("ShowTipsUI"); };
    ASSERT_TRUE(StepUntil([&] { return tips() != nullptr; }, 30.0)) << "no finish show";
    for (int tap = 0; tap < 5 && tips(); ++tap) {
        ASSERT_TRUE(play().Tap(*tips()->closeBtn->gameObject()));
        StepUntil([&] { return tips() == nullptr; }, 3.0);
    }
    ASSERT_EQ(tips(), nullptr) << "the finish show's tips stay";

    // The next set of the theme is granted and revealed, and its box flies to the library.
    const int next = set == 1003 ? 1004 : 1003;
    player.AddReward(ItemType::SET, next, RewardSource::Undefine, false);
    Windows().Open("GetNewSetUI", NewSetPopupArgs{next, 0, NewSetSource::CardChoiceUI});
    auto* reveal = Windows().FindWindow<UI::GetNewSetUI>();
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(StepUntil([&] { return reveal->boxShown(); }, 5.0)) << "the timeline did not show the box";
    ASSERT_TRUE(play().Tap(*reveal->closeBtn->gameObject()));
    ASSERT_NE(Windows().FindWindow<UI::FlyBoxUI>(), nullptr);
    ASSERT_TRUE(StepUntil(
        [] { return !Windows().FindWindow<UI::FlyBoxUI>() && !Windows().FindWindow<UI::GetNewSetUI>(); }, 5.0));

    // The completed set's theme celebrates it, entered as the home scene does after a completed set.
    player.SetFinishSessionState(finished);
    SceneLoadMgr::Instance()->EnterThemeScene(
        model->theme, std::make_shared<SceneSwitchArgs>("", std::any(), ThemeSceneMode::FinishSet));
    ASSERT_TRUE(StepUntil([] { return Current<ThemeLogicScene>() && Windows().FindWindow<UI::ThemeInfoUI>(); }, 30.0));
    auto* root = engine::Object::FindObjectOfType<UI::ThemeSceneRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->currentModelObject(), nullptr); // the arrival of the set just completed
    auto* info = Windows().FindWindow<UI::ThemeInfoUI>();
    ASSERT_TRUE(StepUntil([&] { return info->ContinueRootObj->activeSelf(); }, 10.0)) << "no celebration";
    EXPECT_TRUE(info->FinishOneRootObj->activeSelf() || info->FinishAllRootObj->activeSelf());
    ASSERT_TRUE(play().Tap(*info->continueBtn->gameObject()));

    // The model reward screen counts the set's rewards and leads home when it is left.
    UI::ModelRewardUI* reward = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (reward = Windows().FindWindow<UI::ModelRewardUI>()) != nullptr; }, 5.0));
    ASSERT_TRUE(StepUntil([&] { return reward->exitBtn->interactable(); }, 20.0))
        << "the rewards never finished counting";
    ASSERT_TRUE(play().Tap(*reward->exitBtn->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() != nullptr; }, 30.0)) << "not back home";
    const auto& args = Current<MainLogicScene>()->SwitchArgs();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->mode, ThemeSceneMode::FinishSet); // the main screen runs its reward sequence
}

} // namespace
} // namespace Game::Testing
