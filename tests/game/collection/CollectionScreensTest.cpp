/*
 * Opens the reward, check, theme curtain and theme progress screens one at a time and compares
 * what they show with the player's data. Most tests open a window by name through the UI system,
 * cast it to its type and then call its handlers or feed pointer input while frames run. Progress
 * and session amounts are written before the window opens, so the screen finds them on its first
 * read. Delays are measured with RunUntil, which returns the seconds that passed until its
 * condition held.
 */
#include "game/activities/DailyActivityUI.h"
#include "tests/game/activities/RunningActivities.h"
#include "tests/game/collection/CollectionFixture.h"

#include "engine/ui/Input.h"
#include "engine/ui/UISystem.h"
#include "game/activities/ActivityMgr.h"
#include "game/collection/CheckBoxUI.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/CheckSetUI.h"
#include "game/collection/ModelRewardIcon.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ThemeProgressUI.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/core/audio/SoundEffectManager.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class CollectionScreensTest : public CollectionFixture {
protected:
    // The session amount goes in after the home scene is entered and before the window opens, so
    // the opened screen already sees it. The cast gives null when the window did not open or has
    // another type.
    UI::ModelRewardUI* OpenReward(int bpExp = 0) {
        Build(1);
        EnterHome();
        player->GetFinishSessionState().bpExpGained = bpExp;
        return dynamic_cast<UI::ModelRewardUI*>(ui.Open("ModelRewardUI"));
    }
    // Reads the amounts in icon order, so one comparison with an expected list checks the amounts,
    // their order and the absence of extra icons.
    static std::vector<std::string> Counts(const UI::ModelRewardUI& reward) {
        std::vector<std::string> counts;
        for (const auto& icon : reward.rewardIcons) counts.push_back(icon->countText->text());
        return counts;
    }
};

// The static list and the window are checked apart. The list has six entries in a fixed order,
// with KEY and PUZZLE_COIN among them although this state sets no amount for either. Leaving out
// zero amounts shows in the window's icons.
TEST_F(CollectionScreensTest, TheRewardListKeepsItsOrderAndLeavesOutZeroAmounts) {
    FinishSessionState state;
    state.likeGained = 12;
    state.expGained = 8;
    state.bpExpGained = 10;
    state.bpCoinGained = 2;
    const auto list = UI::ModelRewardUI::RewardList(state);
    const std::vector<ItemType> order = {ItemType::LIKE,   ItemType::EXP,         ItemType::KEY,
                                         ItemType::BP_EXP, ItemType::PUZZLE_COIN, ItemType::BP_COIN};
    ASSERT_EQ(list.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(list[i].first, order[i]);

    UI::ModelRewardUI* reward = OpenReward(10);
    ASSERT_NE(reward, nullptr);
    Frames(2);
    const FinishSessionState& session = player->GetFinishSessionState();
    std::vector<std::string> expected;
    // Amounts that are zero add no expected text, so an icon showing "0" would make the lists
    // differ. The literal 10 is the bpExp handed to OpenReward.
    for (int amount : {session.likeGained, session.expGained, session.keyGained, 10})
        if (amount > 0) expected.push_back(std::to_string(amount));
    EXPECT_EQ(Counts(*reward), expected);
    EXPECT_FALSE(reward->exitBtn->interactable()) << "exit waits for the reveal";
    for (const auto& icon : reward->rewardIcons) EXPECT_FALSE(icon->root->activeSelf());
    const double opened = RunUntil([&] { return reward->exitBtn->interactable(); }, 5.0);
    // The exit opens after 2 s plus 0.3 s for each icon: four icons give 2.0 + 0.3 * 4 = 3.2 s.
    // The tolerance takes in the frames that ran before the measurement.
    EXPECT_NEAR(opened, 2.0 + 0.3 * static_cast<double>(expected.size()), 0.1);
    for (const auto& icon : reward->rewardIcons) EXPECT_TRUE(icon->root->activeSelf());
    EXPECT_TRUE(reward->nextObj->activeSelf());
}

TEST_F(CollectionScreensTest, ExitWithARunningDailyActivityFirstShowsItsPanel) {
    RunActivities(*tables, {ActivityType::DailyActivity});
    UI::ModelRewardUI* reward = OpenReward();
    int exits = 0;
    reward->OnExitAction = [&] { ++exits; };
    // No frame runs between the clicks, so the first must swap finishRoot for the daily panel at
    // once, and the second must call the exit action.
    reward->OnExitBtnClick();
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(reward->activeDailyRoot->activeSelf());
    EXPECT_FALSE(reward->finishRoot->activeSelf());
    reward->OnExitBtnClick();
    EXPECT_EQ(exits, 1);
}

TEST_F(CollectionScreensTest, TheDailyPanelWithNoNewPointsLeadsOnAtOnce) {
    RunActivities(*tables, {ActivityType::DailyActivity});
    UI::ModelRewardUI* reward = OpenReward();
    int exits = 0;
    reward->OnExitAction = [&] { ++exits; };
    // A single click is enough here: without new points the panel moves on by itself within half a
    // second, and the action must have run exactly once.
    reward->OnExitBtnClick();
    ASSERT_NE(reward->dailyPanel.get(), nullptr);
    engine.StepSeconds(0.5);
    EXPECT_EQ(exits, 1);
}

TEST_F(CollectionScreensTest, ACheckScreenShowsTheVersionsOfAModelCompletedBefore) {
    Data().openSets.push_back(kSet);
    // Two finished passes plus a third run with two of the three parts built. Versions 0 and 1
    // therefore show all 3 parts, version 2 shows 2, and version 3 lies past the last one and
    // hides the model.
    StageData& stage = Stage(kOtherSet);
    stage.maxPassTimes = 2;
    stage.stageID = 2;
    auto* check = dynamic_cast<UI::CheckSetUI*>(ui.Open("CheckSetUI", kOtherSet));
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->modelObjects.size(), 1u);
    engine::GameObject* model = check->modelObjects.front().get();
    // Returns -1 when the model itself is hidden, which keeps that case apart from a visible model
    // with no active part. Inactive parts are included in the search, and each active one adds 1.
    const auto shownParts = [&] {
        int shown = 0;
        for (StageRoot* part : model->GetComponentsInChildren<StageRoot>(true))
            shown += part->gameObject()->activeSelf();
        return model->activeSelf() ? shown : -1;
    };
    const std::pair<int, int> versions[] = {{0, 3}, {1, 3}, {2, 2}, {3, -1}};
    for (const auto& [version, parts] : versions) {
        check->ShowModel(version);
        EXPECT_EQ(shownParts(), parts) << "version " << version;
    }
    check->ShowModel(3);
    EXPECT_EQ(check->shownIndex, 3);
}

TEST_F(CollectionScreensTest, ADragOnThePictureTurnsTheModelAndTiltStopsAtItsLimit) {
    auto* check = dynamic_cast<UI::CheckBoxUI*>(ui.Open("CheckBoxUI", kSet));
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->modelObjects.size(), 1u);
    // Pointer positions are matched against laid-out rectangles, so the layout has to be current
    // before the first press.
    engine::ui::UISystem::UpdateLayout();
    const engine::Quaternion before = check->modelRoot->rotation();
    // Outside the picture nothing turns.
    engine::Input::PointerDown(-1, {540, 60});
    Frames(1);
    engine::Input::PointerMove(-1, {740, 60});
    Frames(1);
    engine::Input::PointerUp(-1, {740, 60});
    Frames(1);
    EXPECT_EQ(check->modelRoot->rotation(), before);
    engine::Input::PointerDown(-1, {540, 1100});
    Frames(1);
    // Ten steps of 30 across and 100 up end at (840, 2100), where the pointer is released. A frame
    // after each move lets the screen handle it, and the long way up drives the pitch into its
    // limit, so it must equal yMaxLimit.
    for (int step = 1; step <= 10; ++step) {
        engine::Input::PointerMove(-1, {540.0f + 30.0f * step, 1100.0f + 100.0f * step});
        Frames(1);
    }
    engine::Input::PointerUp(-1, {840, 2100});
    Frames(1);
    EXPECT_NE(check->modelRoot->rotation(), before);
    EXPECT_FLOAT_EQ(check->pitch, check->yMaxLimit);
}

TEST_F(CollectionScreensTest, TheThemeCurtainNamesAThemeOnlyWhenItsRowExists) {
    engine::GameObject* holder = engine::GameObject::Create("ThemeSwitchUI");
    UI::ThemeSwitchUI::BuildTemplate(*holder);
    auto* curtain = holder->GetComponent<UI::ThemeSwitchUI>();
    const int theme = tables->modelTable.GetItemByID(kSet)->theme;
    curtain->ShowTheme(theme);
    const std::string named = curtain->themeTxt->text();
    EXPECT_FALSE(named.empty());
    // No theme row has this id, so the curtain must leave the text from the previous call alone
    // rather than clear it.
    curtain->ShowTheme(424242);
    EXPECT_EQ(curtain->themeTxt->text(), named) << "the previous name stays";
}

TEST_F(CollectionScreensTest, TheThemeProgressCallsBackTwoSecondsAfterOpening) {
    const int theme = tables->modelTable.GetItemByID(kSet)->theme;
    auto* progress = dynamic_cast<UI::ThemeProgressUI*>(ui.Open("ThemeProgressUI", theme));
    ASSERT_NE(progress, nullptr);
    bool called = false;
    // The callback is attached after the window has opened, which works because it is called about
    // 2 s later. By then the window must have closed itself as well.
    progress->CallBack = [&] { called = true; };
    const double after = RunUntil([&] { return called; }, 3.0);
    EXPECT_NEAR(after, 2.0, 0.05);
    EXPECT_FALSE(IsOpen("ThemeProgressUI"));
}

} // namespace
} // namespace Game::Testing
