/*
 * Runs the daily activity's reward panel and its progress bar on a real activity record. Points
 * are added first; the panel then plays them one by one, stops at a reward step until it is
 * claimed, and lets the player leave once no points remain. The record's addCount holds the points
 * still to be played, so it shows how far the panel has come. Rewards are tripled either outright
 * or after a video, depending on whether one is offered.
 */
#include "game/activities/ActivityMgr.h"
#include "game/activities/DailyActiveProgressUI.h"
#include "game/activities/DailyActivity.h"
#include "game/activities/DailyActivityUI.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/DailyActivityData.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "tests/game/AdsScript.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Stage 11 of ten steps: 100 coins on step 2, 50 diamonds on step 5.
class DailyActivityScreensTest : public ActivityFixture {
protected:
    DailyActivityScreensTest() {
        SetUtcClock(Utc(2026, 3, 1, 12));
        // Step positions and rewards are matched by their order in the two lists: position 2 goes
        // with 3_100 and position 5 with 2_50.
        SetRows(tables->dailyActivityTable, "DailyActivity", kDailyStageColumns, kDailyStageTypes,
                "11\t1\t5\t1\t10\t2|5\t3_100|2_50\n");
        SetRows(tables->activityTimeTable, "ActivityTime", kActivityTimeColumns, kActivityTimeTypes,
                "1\t4\t1\t2026-03-01T00:00:00\t2026-03-31T00:00:00\t1\t0\n");
        // The stage is opened by the refresh after Init, so the record is filled only when both
        // have run.
        activities.Init();
        activities.RefreshActivityStates();
        canvas = engine::GameObject::Create("Canvas");
        UI::WindowBuilder::MakeWindowRoot(*canvas, 100, false);
    }
    DailyActivityData& Record() { return *Data().activityData.dailyActivityData; }
    DailyActivity& Daily() {
        return *dynamic_cast<DailyActivity*>(activities.GetActivity(ActivityType::DailyActivity));
    }
    DailyActivityUI& Panel() {
        // The panel is built straight onto the test's canvas, without the window manager, and its
        // exits are counted instead of leading to another screen.
        DailyActivityUI* panel = DailyActivityUI::Build(canvas->transform(), 10);
        panel->onExit = [this] { ++exits; };
        return *panel;
    }
    static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->gameObject()->activeSelf(); }
    // Gives null while the reward window has no entry, which lets a test assert that it was
    // opened.
    UI::PlayerGetRewardUI* Popup() {
        auto entry = ui.FindEntry("PlayerGetRewardUI");
        return entry ? dynamic_cast<UI::PlayerGetRewardUI*>(entry->instance()) : nullptr;
    }
    int Coins() const { return player->GetCurrency(CurrencyType::COIN); }

    engine::GameObject* canvas = nullptr;
    int exits = 0;
    Testing::AdsScript adScript;
};

TEST_F(DailyActivityScreensTest, EachRewardStepStopsForItsClaimAndTheLastPointsLeadOn) {
    // Three points play steps 1, 2 and 3, and only step 2 has a reward.
    ASSERT_TRUE(activities.AddPoints(ActivityType::DailyActivity, 3));
    const int coins = Coins();
    DailyActivityUI& panel = Panel();
    ASSERT_GE(RunUntil([&] { return Shown(panel.claimBtn); }, 5.0), 0.0);
    EXPECT_EQ(Record().addCount, 2);  // the first point had no reward
    EXPECT_FALSE(Shown(panel.adBtn)); // no video offered: always tripled
    // 100 coins times 3, already tripled in the amount offered.
    EXPECT_EQ(panel.pendingRewards, (std::vector<RewardItem>{{ItemType::COIN, 300}}));
    panel.OnClaimBtnClick();
    EXPECT_EQ(Coins(), coins + 300);
    // Claiming step 2 uses up its point and leaves the one for step 3.
    EXPECT_EQ(Record().addCount, 1);
    ASSERT_NE(Popup(), nullptr);
    // The reward window is closed so that the panel can play the remaining point.
    Popup()->OnCloseBtnClick();
    ASSERT_GE(RunUntil([&] { return Shown(panel.continueBtn); }, 5.0), 0.0);
    EXPECT_EQ(Record().addCount, 0);
    // Reaching the last point does not leave the panel by itself; the continue button does.
    EXPECT_EQ(exits, 0);
    panel.continueBtn->onClick.Invoke();
    EXPECT_EQ(exits, 1);
}

TEST_F(DailyActivityScreensTest, AWatchedVideoTriplesOnlyTheStepOnScreen) {
    AdsConditionMgr adRules; // the sample row offers the video to everybody
    // With a video ready the panel shows the video button and holds the tripling back until it has
    // been watched.
    adScript.service->rewardedReady = true;
    // Five points pass both reward steps, so a claim that reached too far would also grant the
    // diamonds of step 5.
    ASSERT_TRUE(activities.AddPoints(ActivityType::DailyActivity, 5));
    const int coins = Coins();
    const int diamonds = player->GetCurrency(CurrencyType::DIAMOND);
    DailyActivityUI& panel = Panel();
    ASSERT_GE(RunUntil([&] { return Shown(panel.adBtn); }, 5.0), 0.0);
    // The base count is pending here, unlike the 300 shown when no video is offered.
    EXPECT_EQ(panel.pendingRewards, (std::vector<RewardItem>{{ItemType::COIN, 100}}));
    panel.OnADBtnClick();
    Frames(1); // the reward arrives
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(player->GetCurrency(CurrencyType::DIAMOND), diamonds); // step 5 waits for its own offer
    EXPECT_EQ(panel.pendingRewards.size(), 3u);                      // shown three times
    Popup()->OnCloseBtnClick();
    ASSERT_GE(RunUntil([&] { return Shown(panel.claimBtn); }, 8.0), 0.0);
    panel.OnClaimBtnClick(); // no video this time: the base count
    // Declining the video grants 50 diamonds, not 150.
    EXPECT_EQ(player->GetCurrency(CurrencyType::DIAMOND), diamonds + 50);
}

TEST_F(DailyActivityScreensTest, WithNothingNewThePanelLeadsOnAtOnce) {
    // No points were added, so the panel has nothing to play and exits without a button press.
    Panel();
    Frames(2);
    EXPECT_EQ(exits, 1);
}

TEST_F(DailyActivityScreensTest, TheBarShowsHalfTheTrackAndSwitchesAtItsMiddle) {
    engine::GameObject* holder = engine::GameObject::Create("DailyActiveProgress", canvas->transform());
    auto* bar = holder->AddComponent<DailyActiveProgressUI>();
    // Seven of ten steps lies in the second half, so the five cells stand for steps 6 to 10 and
    // the first two are finished.
    Record().stageCount = 7;
    bar->Init();
    ASSERT_EQ(bar->itemList.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar->itemList[static_cast<std::size_t>(i)]->finishObj->activeSelf(), i < 2) << i;
    // Step 5 is the boundary: the bar already shows steps 6 to 10, none of them reached. Had it
    // stayed on steps 1 to 5, the cells would be finished.
    Record().stageCount = 5;
    bar->Init();
    Frames(2);
    for (const auto& cell : bar->itemList) EXPECT_FALSE(cell->finishObj->activeSelf());
    EXPECT_FALSE(bar->itemList[0]->rewardObj->activeSelf()); // step 6 has no reward
}

} // namespace
} // namespace Game::Testing
