/*
 * Runs the wheel window from opening to the result of a spin and checks its motion, its price and
 * the windows it brings up. The result is drawn and granted as soon as the button is clicked; the
 * motion that follows merely leads the highlight to a slot already decided. Tests therefore put
 * claimed slots and spin counts into the record, open the wheel and steer the draw with DrawSlot
 * or DrawAlways before clicking. The motion ends in the reward window, and a round reset cuts it
 * short with the same result.
 */
#include "game/activities/SpinUI.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/SpinActivity.h"
#include "game/activities/SpinRateUI.h"
#include "game/content/ResourceMgr.h"
#include "game/save/SpinData.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/ModuleEntrance.h"
#include "tests/game/activities/ActivityFixture.h"
#include "tests/game/ui/WindowLint.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Spin 1 with one group of eight slots 101..108 (slot 108 holds set 2001), five spins a round and
// a price of 40 diamonds.
class SpinUITest : public ActivityFixture {
protected:
    SpinUITest() {
        ActivityWindows::RegisterTemplates();
        // With a single group the wheel has the same slots on any day of the schedule.
        SetRows(tables->spinInfoTable, "SpinInfo", kSpinInfoColumns, kSpinInfoTypes,
                "1\t6\t1\tWheel\t7\t5\t40\t1\t1\tSpinUI\tIcon_Spin\tlogo\n");
        std::string rows;
        // Slots 101 to 107 hold amounts of 10 to 70 with odds of 12. Together with the 16 of slot
        // 108 that makes 7 * 12 + 16 = 100.
        for (int i = 1; i <= 7; ++i)
            rows += std::to_string(100 + i) + "\t1\t3_" + std::to_string(10 * i) + "\t\t0\t12\n";
        rows += "108\t1\t5_2001\t\t0\t16\n";
        SetRows(tables->spinRewardTable, "SpinReward", kSpinRewardColumns, kSpinRewardTypes, rows);
        SetUtcClock(Utc(2026, 3, 1, 9));
        Schedule(ActivityType::Spin, 1, "2026-03-01T00:00:00", "2026-03-31T00:00:00");
    }
    SpinActivity& Spin() { return *dynamic_cast<SpinActivity*>(activities.GetActivity(ActivityType::Spin)); }
    SpinData& Record() { return *Data().activityData.spinData; }
    // The entry must be scheduled by then, as the constructor does; the window is opened through
    // the activity rather than directly.
    SpinUI& OpenWheel() {
        activities.OpenUI(ActivityType::Spin, {});
        return *ui.FindWindow<SpinUI>("SpinUI");
    }
    // Marks slots claimed in the record before the window binds them.
    void Claim(std::initializer_list<int> ids) {
        for (int id : ids) Record().rewardIdList.push_back(id);
    }
    // Draws give the candidate whose id is `id` among the unclaimed plain slots.
    void DrawSlot(int id) {
        // Counts the unclaimed slots before the wanted one, since draws index the candidates and
        // not the wheel. With 101 and 102 claimed, slot 105 has 103 and 104 before it and gets
        // index 2. The wanted slot must itself be unclaimed.
        int index = 0;
        for (int i = 101; i < id; ++i)
            if (std::find(Record().rewardIdList.begin(), Record().rewardIdList.end(), i) == Record().rewardIdList.end())
                ++index;
        DrawAlways(index);
    }
    int Diamonds() const { return player->GetDiamonds(); }

    GiftPackMgr gifts;
    StoryDialogueMgr stories;
    ResourceMgr resources;
};

TEST_F(SpinUITest, TheSeasonSpinEntranceOpensTheWheelWithTheRoundsSlots) {
    engine::GameObject* door = engine::GameObject::Create("SeasonSpinBtn");
    auto* entrance = door->AddComponent<UI::ModuleEntrance>();
    entrance->entranceType = EntranceType::SeasonSpin;
    entrance->OnModuleEntranceClick();
    SpinUI* wheel = ui.FindWindow<SpinUI>("SpinUI");
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->rewardItems.size(), 8u);
    // Wheel positions start at 0 and slot ids at 101, so position 3 is slot 104.
    EXPECT_EQ(wheel->rewardItems[3]->spinRewardId, 104);
    EXPECT_FALSE(wheel->isPaidSpin); // the round's free spin
    EXPECT_TRUE(wheel->redPointObj->activeSelf());
    EXPECT_EQ(Stat(StatKey::OpenSpinUI), 1);
    // The check returns a list of findings, which must be empty.
    EXPECT_EQ(WindowLint::Check(*wheel->gameObject()), std::vector<std::string>{});
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_spin P_number=1"), 1);
    Frames(100); // 1.5 s: the intro dialogue while guide 27 is open
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(17)"), 1);
}

TEST_F(SpinUITest, TheFirstSpinOfAWindowStopsOnTheTargetAfterThreeTurns) {
    Claim({101, 102});
    SpinUI& wheel = OpenWheel();
    DrawSlot(105); // slot 4
    const int before = Diamonds();
    wheel.OnSpinBtnClick();
    EXPECT_TRUE(wheel.isSpinning);
    EXPECT_EQ(wheel.targetIndex, 4);
    // Six slots are unclaimed, and two of them, 103 and 104, lie before the target. The highlight
    // starts on 103, so 20 steps are three full turns and two more, ending on 105.
    EXPECT_EQ(wheel.totalSteps, 2 + 3 * 6);
    EXPECT_EQ(Record().rewardIdList.back(), 105); // granted before the motion
    EXPECT_EQ(Diamonds(), before);                // free spin
    RunUntil([&] { return !wheel.isSpinning; }, 30);
    EXPECT_EQ(wheel.currentStep, 20);
    EXPECT_EQ(wheel.highlightIndex, 4);
    EXPECT_TRUE(wheel.rewardItems[4]->isClaimed);
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    EXPECT_TRUE(wheel.isPaidSpin); // the next spin costs
    EXPECT_EQ(wheel.priceTxt->text(), "40");
}

TEST_F(SpinUITest, ASecondSpinStartsOnTheClaimedSlotAndIsCorrectedOntoTheTarget) {
    SpinUI& wheel = OpenWheel();
    DrawSlot(103);
    wheel.OnSpinBtnClick();
    RunUntil([&] { return !wheel.isSpinning; }, 30);
    // The first spin's reward window is closed so that the wheel is in front again for the second.
    ui.Close("PlayerGetRewardUI");
    player->SetCurrency(CurrencyType::DIAMOND, 100, false);
    DrawSlot(106); // slot 5, from the claimed slot 2
    wheel.OnSpinBtnClick();
    EXPECT_EQ(wheel.totalSteps, 2 + 3 * 7); // unclaimed 3 and 4 lie before the target, 7 are unclaimed
    EXPECT_EQ(Diamonds(), 60);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_diamond type=6 number=40"), 1);
    // The highlight starts on claimed slot 2, so the first step already goes to the first
    // unclaimed one. Of the 23 steps 21 are full turns, and the two left lead to 3 and then 4, not
    // to the target 5.
    RunUntil([&] { return wheel.currentStep == wheel.totalSteps; }, 30);
    EXPECT_EQ(wheel.highlightIndex, 4); // one unclaimed slot early
    // The correction onto the target comes after the last counted step and before isSpinning
    // drops.
    RunUntil([&] { return !wheel.isSpinning; }, 30);
    EXPECT_EQ(wheel.highlightIndex, 5);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_spin type=2 S_id=1 P_number=2 cost=120 count=2 reward=3 "
                         "total_reward=0 number=60 player_level=1"),
              1);
}

TEST_F(SpinUITest, APaidSpinIsChargedOnlyWhenASlotCameBack) {
    Claim({101, 102, 103, 104, 105, 106, 107, 108});
    // A spin already counted makes the next one paid. It also stays below the limit of five, so
    // the round is not finished and the draw fails for want of a slot.
    Record().todatSpinCount = 1;
    SpinUI& wheel = OpenWheel();
    ASSERT_TRUE(wheel.isPaidSpin);
    player->SetCurrency(CurrencyType::DIAMOND, 100, false);
    wheel.OnSpinBtnClick(); // every slot is claimed: nothing drawn
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(wheel.isSpinning);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_diamond type=6 number=40"), 0);

    // One diamond less than the price of 40.
    player->SetCurrency(CurrencyType::DIAMOND, 39, false);
    // Frees slot 108 again, so that the lack of diamonds is what stops this spin, not the lack of
    // a slot.
    Record().rewardIdList.pop_back();
    wheel.OnSpinBtnClick(); // short of diamonds: the tip, then the diamond offer
    EXPECT_TRUE(IsOpen("GameTipsUI"));
    EXPECT_EQ(Record().todatSpinCount, 1);
    // The offer follows the tip after a delay, so frames have to pass before it is counted.
    Frames(95);
    EXPECT_EQ(CountCalls("GiftPackMgr.ShowBestOffer(1,0)"), 1);
}

TEST_F(SpinUITest, TheRoundsLastSpinShowsTheSetRevealAtOnceWithoutMotion) {
    // Four of the five spins are used, which makes the next one the last.
    Record().todatSpinCount = 4;
    Claim({101, 102, 103, 104});
    SpinUI& wheel = OpenWheel();
    player->SetCurrency(CurrencyType::DIAMOND, 100, false);
    DrawAlways(3); // candidates 105..108: slot 108 holds the set
    wheel.OnSpinBtnClick();
    EXPECT_FALSE(wheel.isSpinning);
    // No steps are planned, so the result is shown within the click itself.
    EXPECT_EQ(wheel.totalSteps, 0);
    EXPECT_TRUE(Asked("GetNewSetUI"));
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI")); // the set was the only reward
    EXPECT_TRUE(Record().isFinish);
    EXPECT_FALSE(wheel.spinBtn->activeSelf());
    EXPECT_TRUE(wheel.finishTxt->gameObject()->activeSelf());
}

TEST_F(SpinUITest, ARoundResetDuringASpinPresentsTheResultAndLeavesTheSpinningState) {
    SpinUI& wheel = OpenWheel();
    DrawSlot(102);
    wheel.OnSpinBtnClick();
    // A few frames in, so the reset arrives while the highlight is still moving.
    Frames(3);
    ASSERT_TRUE(wheel.isSpinning);
    ui.SendEvent(GameEventId::SPIN_RESET);
    EXPECT_FALSE(wheel.isSpinning);
    // Position 1 is slot 102, the slot drawn: the reset shows its result and does not drop it.
    EXPECT_TRUE(wheel.rewardItems[1]->isClaimed);
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    const int steps = wheel.currentStep;
    Frames(120);
    EXPECT_EQ(wheel.currentStep, steps); // the motion stopped
}

TEST_F(SpinUITest, TheOddsWindowListsTheRoundsSlots) {
    SpinUI& wheel = OpenWheel();
    wheel.OnTipsBtnClick();
    auto* odds = ui.FindWindow<SpinRateUI>("SpinUI/SpinRateUI");
    ASSERT_NE(odds, nullptr);
    ASSERT_EQ(odds->itemList.size(), 8u);
    // Position 7 is slot 108. The odds in the table add up to 100, so its 16 is shown as 16%.
    EXPECT_EQ(odds->itemList[7]->rateTxt->text(), "16%");
}

// The delay between steps falls from 0.2 to 0.02 in the middle and rises to 0.6 at the end, so the
// highlight gathers speed, runs and slows down towards its slot. StepDelay is static, so no window
// or fixture is needed.
TEST(WheelMotionTest, StepDelaysFallRunAndRise) {
    EXPECT_FLOAT_EQ(WheelScreen::StepDelay(0.0f), 0.2f);
    // Halfway down a straight fall from 0.2 to 0.03: (0.2 + 0.03) / 2 = 0.115.
    EXPECT_FLOAT_EQ(WheelScreen::StepDelay(0.05f), 0.115f);
    EXPECT_FLOAT_EQ(WheelScreen::StepDelay(0.5f), 0.02f);
    EXPECT_FLOAT_EQ(WheelScreen::StepDelay(0.85f), 0.315f);
    EXPECT_FLOAT_EQ(WheelScreen::StepDelay(1.0f), 0.6f);
}

} // namespace
} // namespace Game::Testing
