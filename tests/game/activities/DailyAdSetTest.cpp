/*
 * Walks the daily ad rewards from stored keys to the window. The manager picks one table row for
 * the day, counts watched ads per slot, and pays the slot at the reward index once its ads are
 * done, which moves the index on. Tests act on the manager directly or click slots in the window,
 * then read the store, the player and the recorded calls. Init has to run before the manager is
 * used, because the fixture only loads the rows and opens the module.
 */
#include "game/activities/ActivityWindows.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/activities/DailyAdSetUI.h"
#include "game/core/LocalizationMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "tests/game/AdsScript.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Rows 1, 2 and 3, each with 10 diamonds (one ad), 50 coins (three ads) and a set (two ads).
class DailyAdSetTest : public ActivityFixture {
protected:
    // Reward and AdNum are parallel lists split on '|', so the second reward goes with the second
    // ad count. The rows differ only in their set id.
    DailyAdSetTest() {
        ActivityWindows::RegisterTemplates();
        SetRows(tables->dailyAdSetTable, "DailyFreeSet", "id\tReward\tAdNum", "int\tstring\tstring",
                "1\t2_10|3_50|5_2001\t1|3|2\n2\t2_10|3_50|5_2002\t1|3|2\n3\t2_10|3_50|5_2003\t1|3|2\n");
        // A refresh changes nothing while the module is closed, so it is opened for every test
        // here.
        player->OpenModule(ModuleId::DailyAdSet);
    }
    // A missing key also reads as 0, so an expected 0 does not prove that the key was written.
    int Number(const std::string& key) const {
        return store->GetInt(key, 0, false, StoreCategory::CheckInAndMovedKeys);
    }
    std::string Text(const std::string& key) const {
        return store->GetString(key, "", false, StoreCategory::CheckInAndMovedKeys);
    }
    // Runs the daily refresh by hand without moving the clock, so several days fit in one test.
    void NewDay() { adSets.OnRefresh(RefreshPeriod::OneUTCDay); }
    // The mode decides what closing does: kStartMode goes on to the next automatic pop-up, the
    // default 2 does not.
    DailyAdSetUI& Window(int mode = 2) { return *static_cast<DailyAdSetUI*>(ui.Open("DailyAdSetUI", mode)); }
    // Goes through Window, so asking for a slot also opens the window. The at() call throws on a
    // missing slot instead of reading past the list.
    DailyAdSetItem& Slot(int slot) { return *Window().ItemList.at(static_cast<std::size_t>(slot)); }
    bool CloseShown() { return Window().CloseBtnObj->activeSelf(); }
    void Rewarded() { adScript.service->rewardedReady = true; }

    // Members are built before the constructor body fills the table, so the manager can read its
    // rows only in a later Init.
    DailyAdSetMgr adSets;
    Testing::AdsScript adScript;
    GiftPackMgr gifts;
};

TEST_F(DailyAdSetTest, TheFirstStartTakesEveryRowAndTheFirstIsToday) {
    adSets.Init();
    // Despite its name the key holds every row still to be had, and DataIndex_1 is the zero-based
    // position of today's row in that list.
    EXPECT_EQ(Text("TodayDataId"), "1_2_3");
    EXPECT_EQ(Number("DataIndex_1"), 0);
    ASSERT_NE(adSets.GetCurrentSet(), nullptr);
    EXPECT_EQ(adSets.GetCurrentSet()->id, 1);
    EXPECT_TRUE(adSets.IsActive());
    EXPECT_TRUE(adSets.HasRewardLeft());
    adSets.AddWatchedAd(1);
    EXPECT_EQ(Number("WatchAdNum_1_1_1"), 1);
    EXPECT_EQ(adSets.GetWatchedAdCount(1), 1);
}

TEST_F(DailyAdSetTest, DaysCycleThroughTheRowsNotYetObtained) {
    adSets.Init();
    // Position 2 is the last of three rows, so the next day has to wrap to 0 instead of reaching
    // 3.
    store->SetInt("DataIndex_1", 2, false, StoreCategory::CheckInAndMovedKeys);
    adSets.AddWatchedAd(0);
    adSets.AdvanceRewardIndex();
    NewDay();
    EXPECT_EQ(Number("DataIndex_1"), 0); // after the last row, the first again
    EXPECT_EQ(adSets.GetCurrentSet()->id, 1);
    EXPECT_EQ(adSets.GetRewardIndex(), 0);
    EXPECT_EQ(adSets.GetWatchedAdCount(0), 0);

    NewDay();
    EXPECT_EQ(adSets.GetCurrentSet()->id, 2);
    adSets.AddObtainedSet(2, true); // today's set obtained: tomorrow keeps the index
    // The flag holds the index for one refresh, which then clears it. Row 2 leaves the list, so
    // index 1 of "1_3" is already row 3; moving the index as well would skip that row.
    adSets.SetToNextFlag(1);
    NewDay();
    EXPECT_EQ(Text("TodayDataId"), "1_3");
    EXPECT_EQ(Number("DataIndex_1"), 1);
    EXPECT_EQ(adSets.GetCurrentSet()->id, 3);
    EXPECT_EQ(Number("ToNextFlag"), 0);
    EXPECT_EQ(Text("GetDataIds_1"), "2");
}

TEST_F(DailyAdSetTest, NoResetWhileLockedAndAResetWaitsForTheOpenWindowToGoAnyWay) {
    adSets.Init();
    adSets.AdvanceRewardIndex();
    // With the module closed the refresh is dropped, not saved for later.
    Data().openModules.clear();
    NewDay();
    EXPECT_EQ(adSets.GetRewardIndex(), 1);
    player->OpenModule(ModuleId::DailyAdSet);
    Window();
    NewDay();
    EXPECT_TRUE(adSets.resetPending);
    EXPECT_EQ(adSets.GetRewardIndex(), 1);
    ui.Close("DailyAdSetUI"); // not through its close button
    // Nothing calls the manager here; the waiting reset has to notice by itself, within two
    // frames, that the window is gone.
    Frames(2);
    EXPECT_FALSE(adSets.resetPending);
    EXPECT_EQ(adSets.GetRewardIndex(), 0);
    // Two refreshes were refused or delayed, yet the row moves by one, from 1 to 2: only the
    // delayed one counts.
    EXPECT_EQ(adSets.GetCurrentSet()->id, 2);
}

TEST_F(DailyAdSetTest, WithEveryRowObtainedTheModuleGoesQuiet) {
    adSets.Init();
    // Marking rows does not rebuild today's list; the refresh that follows does.
    for (int row : {1, 2, 3}) adSets.AddObtainedSet(row, true);
    NewDay();
    EXPECT_EQ(Text("TodayDataId"), "");
    EXPECT_FALSE(adSets.IsActive());
    EXPECT_FALSE(adSets.HasRewardLeft());
}

TEST_F(DailyAdSetTest, AOneAdSlotGrantsAtOnceAndTheNextSlotOpens) {
    adSets.Init();
    const int diamonds = player->GetCurrency(CurrencyType::DIAMOND);
    Rewarded();
    Slot(0).OnAdBtnClick();
    Frames(1); // the reward arrives
    EXPECT_EQ(player->GetCurrency(CurrencyType::DIAMOND), diamonds + 10);
    EXPECT_EQ(adSets.GetRewardIndex(), 1);
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(adSets.IsSetObtained(1)); // only a set marks the row obtained
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_free_set type=1 number=1 reward_id=1"), 1);
    auto* popup = dynamic_cast<UI::PlayerGetRewardUI*>(ui.FindEntry("PlayerGetRewardUI")->instance());
    ASSERT_NE(popup, nullptr);
    popup->OnCloseBtnClick();
    // The next slot lights up only some time after the pop-up closes, so the test polls for up to
    // two seconds. A negative result would mean the time ran out.
    ASSERT_GE(
        RunUntil([&] { return Slot(1).redPointObj->activeSelf() && !Slot(0).adBtn->gameObject()->activeSelf(); }, 2.0),
        0.0);
}

TEST_F(DailyAdSetTest, AThreeAdSlotFillsOneSegmentPerAdAndTheThirdClaims) {
    adSets.Init();
    // Moves the index by hand so that slot 1 is open without slot 0 being paid.
    adSets.AdvanceRewardIndex();
    const int coins = player->GetCurrency(CurrencyType::COIN);
    DailyAdSetItem& slot = Slot(1);
    ASSERT_EQ(slot.progressSegments.size(), 3u);
    Rewarded();
    for (int left : {2, 1, 0}) {
        slot.OnAdBtnClick();
        EXPECT_FALSE(CloseShown()); // hidden while the segment fills
        Frames(125);
        EXPECT_EQ(slot.adNumText->text(),
                  LocalizationMgr::GetTextFormat("ActivityAD_model_tips", std::to_string(left)));
    }
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), coins + 50);
    EXPECT_EQ(adSets.GetRewardIndex(), 2);
    EXPECT_TRUE(CloseShown());
}

TEST_F(DailyAdSetTest, ASlotFilledBeforeTheWindowWentAwayIsGrantedWhenItOpens) {
    adSets.Init();
    // Two steps make slot 2 the current one, and the two ads below are all it needs. That is the
    // state left when the ads were watched but the claim never ran.
    adSets.AdvanceRewardIndex();
    adSets.AdvanceRewardIndex();
    adSets.AddWatchedAd(2);
    adSets.AddWatchedAd(2);
    Window();
    EXPECT_NE(std::find(Data().openSets.begin(), Data().openSets.end(), 2001), Data().openSets.end());
    // Index 3 is one past the last slot, which is how a finished day looks.
    EXPECT_EQ(adSets.GetRewardIndex(), 3);
    EXPECT_TRUE(adSets.IsSetObtained(1));
    EXPECT_FALSE(adSets.HasRewardLeft());
    EXPECT_TRUE(Slot(2).getImageObj->activeSelf());
}

TEST_F(DailyAdSetTest, FailuresAndVideosEndingWithoutRewardGiveTheCloseButtonBack) {
    adSets.Init();
    Slot(0).OnAdBtnClick(); // no video ready: Fail 204
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(IsOpen("NetHintUI"));
    adScript.service->rewardedReady = true;
    // The video opens and closes with no reward event between, so it must not count as watched.
    adScript.service->rewardedEvents = {Testing::AdEvent::RewardOpening, Testing::AdEvent::RewardClosed};
    Slot(0).OnAdBtnClick();
    Frames(1);
    EXPECT_TRUE(CloseShown());
    // Neither attempt moved the index, so the same slot can be tried again.
    EXPECT_EQ(adSets.GetRewardIndex(), 0);
}

TEST_F(DailyAdSetTest, TheCountdownAndTheDailyChain) {
    EXPECT_EQ(DailyAdSetUI::CountdownText(engine::TimeSpan(0)), "00:00:00");
    EXPECT_EQ(DailyAdSetUI::CountdownText(engine::TimeSpan(3, 4, 5)), "03:04:05");
    adSets.Init();
    Window(2).OnCloseBtnClick();
    Frames(2);
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 0);
    Window(DailyAdSetUI::kStartMode).OnCloseBtnClick();
    Frames(2);
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 1);
}

} // namespace
} // namespace Game::Testing
