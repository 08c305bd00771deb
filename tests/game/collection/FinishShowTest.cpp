/*
 * Plays the show that follows a finished part: bricks pop in, comment bubbles fill up, likes are
 * counted in the tips window, and a tap leads on. A part in the middle of a model leads to the
 * reward screen, while the last part leads to the model check screen and from there to the theme
 * scene or the rewards. The window tests return to the home scene after a build, wait for the tips
 * window and then tap, skip or let time run. RunUntil gives a negative result when its time limit
 * passes, so comparing its result with a lower bound also catches a timeout.
 */
#include "tests/game/collection/CollectionFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/FinishShow.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/core/boot/GameMain.h"
#include "game/tables/SaluteInfo_TableItem.h"

#include <gtest/gtest.h>
#include <numeric>

namespace Game::Testing {
namespace {

// The expected intervals share 5 s in the ratio 10 : 9 : ... : 1, whose weights add up to 55. The
// first is 5 * 10 / 55 = 0.9091, the last 5 * 1 / 55 = 0.0909, and neighbours differ by 5 / 55 =
// 0.0909.
TEST(FinishShowSplitTest, SplitDurationShortensEachIntervalAndKeepsTheTotal) {
    const std::vector<float> intervals = FinishShow::SplitDuration(5.0f, 10, 0.5f);
    ASSERT_EQ(intervals.size(), 10u);
    EXPECT_NEAR(intervals.front(), 0.9091f, 1e-4f);
    EXPECT_NEAR(intervals.back(), 0.0909f, 1e-4f);
    for (std::size_t i = 1; i < intervals.size(); ++i) EXPECT_NEAR(intervals[i - 1] - intervals[i], 0.0909f, 1e-4f);
    EXPECT_NEAR(std::accumulate(intervals.begin(), intervals.end(), 0.0f), 5.0f, 1e-4f);
    EXPECT_EQ(FinishShow::SplitDuration(2.0f, 1, 0.5f), std::vector<float>{2.0f}) << "weights already add up";
}

// Each column holds a different text, so a mixed-up column shows at once. "ID" has no column in
// this row and falls back to the English one.
TEST(FinishShowSplitTest, TheCommentColumnFollowsTheLanguage) {
    SaluteInfo_TableItem row;
    row.salutetext_cn = "cn";
    row.salutetext_en = "en";
    row.salutetext_jp = "jp";
    row.salutetext_tw = "tw";
    row.salutetext_kr = "kr";
    row.salutetext_de = "de";
    const std::pair<const char*, const char*> cases[] = {{"CN", "cn"}, {"TW", "tw"}, {"JP", "jp"}, {"KR", "kr"},
                                                         {"DE", "de"}, {"EN", "en"}, {"ID", "en"}};
    for (const auto& [language, column] : cases) EXPECT_EQ(FinishShow::SaluteText(row, language), column) << language;
}

class FinishShowTest : public CollectionFixture {
protected:
    // Null until the show has opened the window, which is why the tests wait for it before they
    // use it.
    UI::ShowTipsUI* Tips() const { return ui.FindWindow<UI::ShowTipsUI>("ShowTipsUI"); }
    FinishShow& Show() const { return *Home().finishShowCfg; }
    // The build scene returns after part `part` of the current set.
    void ReturnAfterPart(int part) {
        Build(part);
        Arrive(part);
    }
    // An empty list also counts as done, so the test of the full reveal first asserts that bricks
    // are pending.
    bool RevealDone() const {
        const auto& bricks = Home().pendingBricks();
        return std::all_of(bricks.begin(), bricks.end(), [](const auto& brick) { return brick->activeSelf(); });
    }
};

TEST_F(FinishShowTest, TheNewPartPopsInThenTheLikesCountAndATapOpensTheRewardScreen) {
    ReturnAfterPart(1);
    const int likes = player->GetFinishSessionState().likeGained;
    ASSERT_GT(likes, 0);
    ASSERT_FALSE(Home().pendingBricks().empty());
    EXPECT_FALSE(RevealDone());
    EXPECT_FALSE(Main()->gameObject()->activeSelf()) << "the finish layout hides the main screen";
    // The window must come between 0.9 and 1.5 s after the return; a timeout is negative and fails
    // the same comparison.
    ASSERT_TRUE(RunUntil([&] { return Tips() != nullptr; }, 1.5) >= 0.9);
    EXPECT_FALSE(Tips()->isAllDone);
    const double revealed = RunUntil([&] { return RevealDone(); }, 7.0);
    EXPECT_GT(revealed, 4.0) << "one brick after another over five seconds";
    // A tap before canClose is set would skip the reveal instead of leaving the show. The 60
    // frames that follow give the like counter time to reach its final number.
    ASSERT_TRUE(RunUntil([&] { return Tips()->canClose; }, 5.0) >= 0);
    Frames(60);
    EXPECT_EQ(Tips()->GoodNumText->text(), std::to_string(likes));
    ASSERT_NE(Home().builtMesh(), nullptr) << "the new part is baked solid";

    Tips()->OnCloseBtnClick();
    Frames(2);
    EXPECT_TRUE(IsOpen("ModelRewardUI"));
    EXPECT_FALSE(IsOpen("ShowTipsUI"));
}

TEST_F(FinishShowTest, TheEndOfTheShowPlaysItsSoundAtThePanelVolume) {
    EnterHome();
    for (const auto& [allDone, clip] : {std::pair{false, "dianzan_all"}, std::pair{true, "AllDone"}}) {
        auto* tips = dynamic_cast<UI::ShowTipsUI*>(ui.Open("ShowTipsUI", allDone));
        ASSERT_NE(tips, nullptr);
        tips->ShowFinish();
        // The volume stays at -1 unless a playing source holds the expected clip, so a missing
        // sound fails the comparison just as a wrong volume does.
        float volume = -1.0f;
        for (auto* source : engine::Object::FindObjectsOfType<engine::AudioSource>())
            if (source->isPlaying() && source->clip && source->clip->name == clip) volume = source->volume;
        EXPECT_FLOAT_EQ(volume, UI::ShowTipsUI::kSoundVolume) << clip;
        ui.Close("ShowTipsUI");
        Frames(2);
    }
}

TEST_F(FinishShowTest, ATapDuringTheRevealSkipsOnceToTheEnd) {
    ReturnAfterPart(1);
    ASSERT_TRUE(RunUntil([&] { return Tips() != nullptr; }, 1.5) >= 0);
    Frames(30);
    EXPECT_FALSE(RevealDone());
    // While bricks are still appearing, the close button acts as a skip: the bricks, the bubbles
    // and the skip button all reach their end state within this call, with no frame in between.
    Tips()->OnCloseBtnClick();
    EXPECT_TRUE(RevealDone()) << "every brick at once";
    EXPECT_FALSE(Home().IsFinishShowRunning());
    for (const auto& parent : Show().ranParentList) EXPECT_FALSE(parent->activeSelf()) << "bubbles hidden";
    EXPECT_TRUE(Tips()->skipped);
    EXPECT_FALSE(Tips()->skipBtnObj->activeSelf());
    // Keeping the baked mesh lets the second skip be checked by identity: baking again would put
    // another object here.
    const auto built = Home().builtMesh();
    Tips()->OnSkipBtnClick();
    EXPECT_EQ(Home().builtMesh(), built) << "a second skip does nothing";
}

TEST_F(FinishShowTest, AModelCompletedBeforeShowsNoLikes) {
    ReturnAfterPart(1);
    // The flag is set after the return but before the tips window opens. The like text must then
    // stay empty, not "0", even after the skip and 120 more frames.
    player->GetFinishSessionState().modelFinishedBefore = true;
    ASSERT_TRUE(RunUntil([&] { return Tips() != nullptr; }, 1.5) >= 0);
    Tips()->OnSkipBtnClick();
    Frames(120);
    EXPECT_EQ(Tips()->GoodNumText->text(), "");
}

TEST_F(FinishShowTest, BubblesFillOneParentWithTheCommentsOfThePart) {
    ReturnAfterPart(1);
    ASSERT_TRUE(RunUntil([&] { return Tips() != nullptr; }, 1.5) >= 0);
    ASSERT_NE(Show().talkParent, nullptr);
    EXPECT_TRUE(Show().isFirstPart);
    EXPECT_FALSE(Show().isLastPart);
    // For the first part all comments come from ids 101 to 140.
    const std::vector<int> comments = Show().CommentIds(10);
    ASSERT_EQ(comments.size(), 10u);
    for (int id : comments) EXPECT_TRUE(id >= 101 && id <= 140) << id;
    // Clearing the flag leaves a part that is neither first nor last. Half of its comments then
    // come from ids up to 40, which is 5 of the 10 asked for.
    Show().isFirstPart = false;
    const std::vector<int> mixed = Show().CommentIds(10);
    EXPECT_EQ(std::count_if(mixed.begin(), mixed.end(), [](int id) { return id <= 40; }), 5);
    // These 360 frames outlast the five-second reveal, after which no slot of the chosen parent
    // may still be hidden.
    Frames(6 * 60);
    for (int slot = 0; slot < Show().talkParent->childCount(); ++slot)
        EXPECT_TRUE(Show().talkParent->GetChild(slot)->gameObject()->activeSelf()) << slot;
}

class ModelCompleteTest : public FinishShowTest {
protected:
    // Through the show to the model check screen.
    UI::CheckModelUI* CompleteAndTap() {
        // Building as many parts as the set has makes this the last part. Because the helper
        // returns a value it can't use the ASSERT macros, so a timeout returns null and the
        // caller's ASSERT_NE stops the test.
        ReturnAfterPart(Parts());
        EXPECT_TRUE(Home().isLastPart());
        if (RunUntil([&] { return Tips() != nullptr; }, 1.5) < 0) return nullptr;
        EXPECT_TRUE(Tips()->isAllDone);
        // Skipping cuts the reveal short, so canClose comes within the 4 s allowed. The tap after
        // it then leaves the show instead of skipping.
        Tips()->OnSkipBtnClick();
        if (RunUntil([&] { return Tips()->canClose; }, 4.0) < 0) return nullptr;
        Tips()->OnCloseBtnClick();
        RunUntil([&] { return IsOpen("CheckModelUI"); }, 1.0);
        return ui.FindWindow<UI::CheckModelUI>("CheckModelUI");
    }
};

TEST_F(ModelCompleteTest, AFirstCompletionGoesFromTheCheckScreenToTheThemeScene) {
    engine::GameObject* curtain = engine::GameObject::Create("ThemeSwitchUI");
    // The way to the theme scene passes through GameMain's curtain, so one is put in place before
    // the show starts. It is taken out again at the end of the test.
    GameMain::Instance()->themeSwitchUI = curtain->AddComponent<UI::ThemeSwitchUI>();
    UI::CheckModelUI* check = CompleteAndTap();
    ASSERT_NE(check, nullptr);
    // Gained keys decide where the check screen leads: with some the theme scene follows, with
    // none the reward screen does, as the next test shows.
    ASSERT_GT(player->GetFinishSessionState().keyGained, 0);
    Frames(10);
    EXPECT_EQ(check->modelRoot.get(), Home().modelRoot.get()) << "the screen turns the home model";
    check->OnRestartClick();
    Frames(2);
    auto* theme = dynamic_cast<ThemeLogicScene*>(scenes.CurrentLogic());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->themeId, tables->modelTable.GetItemByID(kSet)->theme);
    EXPECT_EQ(theme->SwitchArgs()->mode, ThemeSceneMode::FinishSet);
    EXPECT_FALSE(IsOpen("CheckModelUI"));
    GameMain::Instance()->themeSwitchUI = nullptr;
}

TEST_F(ModelCompleteTest, ARepeatedCompletionGoesFromTheCheckScreenToTheRewardScreen) {
    UI::CheckModelUI* check = CompleteAndTap();
    ASSERT_NE(check, nullptr);
    // The run itself is a first completion; setting the keys to zero before the click is what
    // makes the screen treat it as a repeat.
    player->GetFinishSessionState().keyGained = 0;
    check->OnRestartClick();
    Frames(2);
    EXPECT_TRUE(IsOpen("ModelRewardUI"));
    EXPECT_FALSE(dynamic_cast<ThemeLogicScene*>(scenes.CurrentLogic()));
}

} // namespace
} // namespace Game::Testing
