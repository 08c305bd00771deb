/*
 * Tests the daily check-in from the save up to the window: how days open and are claimed, what the
 * plates, buttons and countdown show, and what follows a claim. The cases turn on two saved
 * counters, days claimed and days opened, which most tests set before they act through the module
 * or the window. The fixture fixes the time at noon on 9 March 2024 in New York, 17:00 UTC, so a
 * test can cross midnight UTC within one local day. A test that changes the language or a reward
 * row puts it back itself.
 */
#include "game/core/LocalizationMgr.h"
#include "game/tables/SevenDayReward_TableItem.h"
#include "game/tasks/CheckInUI.h"
#include "game/tasks/TaskWindows.h"
#include "tests/game/ui/HomeFixture.h"
#include "tests/game/ui/WindowLint.h"

namespace Game::UI {
namespace {

class CheckInTest : public Testing::HomeFixture {
protected:
    CheckInTest() {
        TaskWindows::RegisterTemplates();
        engine.SetTimeZone("America/New_York");
        SetLocalClock(Local(2024, 3, 9, 12, 0));
        checkIn.Init();
        player->OpenModule(ModuleId::CheckIn);
    }
    // Claimed and opened days; with openedToday the window's opening opens no further day.
    void SetDays(int claimed, int opened, bool openedToday = false) {
        Data().SetCheckInGetDay(claimed);
        Data().SetCheckInShowDay(opened);
        // Stamps the last opening with the fixture's current time, so a refresh within the same
        // UTC day finds that day already opened.
        if (openedToday) Data().SetCheckInLastGetDate(PlayerMgr::Now());
    }
    // Mode 2 leaves the automatic chain of windows alone when the window closes, while mode 1
    // continues it. The cast is unchecked and relies on the name "CheckInUI" opening that class.
    CheckInUI* OpenWindow(int mode = 2) { return static_cast<CheckInUI*>(ui.Open("CheckInUI", mode)); }
    // Tells whether a plate's child is switched on; a path that finds nothing counts as off.
    // activeSelf ignores the parents, so a hidden parent does not change the answer.
    static bool Face(engine::GameObject* plate, const char* path) {
        engine::Transform* child = plate->transform()->Find(path);
        return child && child->gameObject()->activeSelf();
    }
    // Hands the server clock the engine's present UTC time as text. After the local clock is moved
    // it has to be called again for the server time to follow.
    void SyncServerTime() { server->OnServerTimeText(engine::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")); }
};

TEST_F(CheckInTest, AnOlderSavesClaimedDaysBecomeItsOpenDaysOnce) {
    // The constructor has already run Init once, so the key is set to 0 here to make the save look
    // like one whose claimed days were not yet carried over.
    Data().checkInGetDay = 3;
    Data().checkInShowDay = 0;
    store->SetInt(CheckInModule::kSyncOldKey, 0, false, StoreCategory::CheckInAndMovedKeys);
    checkIn.Init();
    EXPECT_EQ(checkIn.GetOpenDay(), 3);
    EXPECT_EQ(store->GetInt(CheckInModule::kSyncOldKey, 0, false, StoreCategory::CheckInAndMovedKeys), 1);
    // With the key now at 1 the copy is not repeated: a claimed count of 5 leaves the open day at
    // 3.
    Data().checkInGetDay = 5;
    checkIn.Init();
    EXPECT_EQ(checkIn.GetOpenDay(), 3);
}

TEST_F(CheckInTest, OneDayOpensPerUtcDayHoweverLongThePlayerWasAway) {
    SetDays(0, 0);
    checkIn.RefreshDay(); // a new player: day 1
    checkIn.RefreshDay();
    EXPECT_EQ(checkIn.GetOpenDay(), 1);
    SetLocalClock(Local(2024, 3, 9, 20, 30)); // 01:30 UTC on the 10th: a new UTC day, the same local day
    checkIn.RefreshDay();
    EXPECT_EQ(checkIn.GetOpenDay(), 2);
    // By UTC date this is the 13th, three dates after the last opening on the 10th, yet one
    // refresh adds a single day and the count goes from 2 to 3.
    SetLocalClock(Local(2024, 3, 13, 12, 0)); // three days away, across the daylight-saving change
    checkIn.RefreshDay();
    EXPECT_EQ(checkIn.GetOpenDay(), 3);
    EXPECT_TRUE(checkIn.CanClaim());
}

TEST_F(CheckInTest, TheUtcDayRefreshOpensADayAndRedrawsTheOpenWindow) {
    SyncServerTime();
    // Day 1 is both claimed and opened today, so there is nothing to claim and neither button
    // shows.
    SetDays(1, 1, true);
    CheckInUI* window = OpenWindow();
    EXPECT_FALSE(window->getBtnObj->activeSelf());
    EXPECT_FALSE(window->adGetBtnObj->activeSelf());
    SetLocalClock(Local(2024, 3, 9, 20, 1)); // 00:01 UTC
    // The test calls neither RefreshDay nor the window here. The server time arriving with a new
    // UTC date is what opens day 2 and redraws the window that is already open.
    SyncServerTime();
    EXPECT_EQ(checkIn.GetOpenDay(), 2);
    EXPECT_TRUE(window->adGetBtnObj->activeSelf());
}

TEST_F(CheckInTest, AfterTheLastRewardNothingIsActiveOrClaimable) {
    // The opened count may run past the seven rewards. With all seven claimed, a further claim
    // returns an empty optional and leaves the claimed count at 7.
    SetDays(7, 9);
    EXPECT_FALSE(checkIn.IsActive());
    EXPECT_FALSE(checkIn.CanClaim());
    EXPECT_FALSE(checkIn.ClaimToday().has_value());
    EXPECT_EQ(checkIn.GetClaimedDay(), 7);
}

TEST_F(CheckInTest, ClaimingTheThirdDayGrantsItAndReportsIt) {
    SetDays(2, 3);
    const int power = Power();
    const auto reward = checkIn.ClaimToday();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->itemType, ItemType::POWER);
    EXPECT_EQ(Power(), power + 30);
    EXPECT_EQ(checkIn.GetClaimedDay(), 3);
    // The day in the expected text is read from PlayDay() instead of being written out, so the
    // check does not depend on the play day that the fixture's save yields.
    EXPECT_EQ(
        CountCalls("AnalyticsMgr.ReportEvent event_sevenday type=3 day=" + std::to_string(CheckInModule::PlayDay())),
        1);
}

TEST_F(CheckInTest, PlatesShowClaimedTodayAndFutureAndTheOpeningAnimationPlaysOnce) {
    SetDays(2, 3);
    CheckInUI* window = OpenWindow();
    ASSERT_EQ(window->rewardItemList.size(), 7u);
    // The list counts from 0: entries 0 and 1 are the claimed days 1 and 2, entry 2 is today's day
    // 3, and entries 3 to 6 are still to come.
    for (int i : {0, 1}) {
        EXPECT_TRUE(Face(window->rewardItemList[i].get(), "Plate/Check")) << i;
        EXPECT_FALSE(Face(window->rewardItemList[i].get(), "TodayPlate")) << i;
    }
    EXPECT_TRUE(checkIn.IsRewardAnimPlayed(2));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "CheckINUIItemChange"));
    for (int i = 3; i < 7; ++i) EXPECT_FALSE(Face(window->rewardItemList[i].get(), "TodayPlate")) << i;
    // The first opening played the animation and marked it as played, so the second one shows
    // today's plate in its final state.
    ui.Close("CheckInUI");
    window = OpenWindow();
    EXPECT_TRUE(Face(window->rewardItemList[2].get(), "TodayPlate"));
    EXPECT_TRUE(window->adGetBtnObj->activeSelf()); // rewarded videos are on for this player
    EXPECT_FALSE(window->getBtnObj->activeSelf());
}

TEST_F(CheckInTest, ThePlainClaimButtonShowsWhenVideosAreOffAndClaimsAtOnce) {
    Testing::AdsScript::HideRewardedButtons(*store);
    SetDays(0, 1, true);
    CheckInUI* window = OpenWindow();
    ASSERT_TRUE(window->getBtnObj->activeSelf());
    EXPECT_FALSE(window->adGetBtnObj->activeSelf());
    // Without a video the click itself takes the day: the claimed count goes from 0 to 1, the
    // reward window opens and the button disappears.
    ASSERT_TRUE(Click("CheckInUI(Clone)/Panel/GetButton"));
    EXPECT_EQ(checkIn.GetClaimedDay(), 1);
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    EXPECT_FALSE(window->getBtnObj->activeSelf());
}

TEST_F(CheckInTest, AVideoClaimsOnlyWhenRewardedAndExplainsFailures) {
    SetDays(0, 1);
    CheckInUI* window = OpenWindow();
    // The results are handed to the window directly, so no video has to run. A failed and a closed
    // video both leave the day unclaimed, and it can still be claimed by the rewarded result
    // further down.
    window->OnAdResult(AdShowResult::Fail, 204);
    window->OnAdResult(AdShowResult::Close, 0);
    EXPECT_EQ(checkIn.GetClaimedDay(), 0);
    EXPECT_TRUE(IsOpen("NetHintUI"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "SevenDayReward adsState = Fail"));
    window->OnAdResult(AdShowResult::Rewarded, 0);
    EXPECT_EQ(checkIn.GetClaimedDay(), 1);
}

TEST_F(CheckInTest, TheCountdownShowsDaysOrAClock) {
    using engine::TimeSpan;
    // From one day up the text is the number of whole days and a unit, with a different unit text
    // for 1 than for 3; the 5 hours are dropped. Below a day it is a clock, and a negative time is
    // held at zero.
    EXPECT_EQ(CheckInUI::LeftTimeText(TimeSpan(1, 5, 0, 0)), "1" + LocalizationMgr::GetText("Activity_Spin_dealline3"));
    EXPECT_EQ(CheckInUI::LeftTimeText(TimeSpan(3, 0, 0, 0)), "3" + LocalizationMgr::GetText("Activity_Spin_dealline2"));
    EXPECT_EQ(CheckInUI::LeftTimeText(TimeSpan(0, 5, 3, 9)), "05:03:09");
    EXPECT_EQ(CheckInUI::LeftTimeText(TimeSpan(0, 0, 0, -4)), "00:00:00");
}

TEST_F(CheckInTest, ThePlateNamesItsDayNotACountdown) {
    SetDays(0, 1);
    CheckInUI* window = OpenWindow();
    auto label = [&] {
        return window->rewardItemList[1]
            ->transform()
            ->Find("Plate/DayText")
            ->gameObject()
            ->GetComponent<engine::ui::Text>()
            ->text();
    };
    EXPECT_EQ(label(), "Day 2");
    EXPECT_EQ(Testing::WindowLint::Check(*window->gameObject()), std::vector<std::string>{});
    ui.Close("CheckInUI");
    // The window is closed and reopened around the language change so that the plate's label is
    // built afresh in German.
    LocalizationMgr::SetLanguage("DE");
    window = OpenWindow();
    EXPECT_EQ(label(), "2 Tag");
    LocalizationMgr::SetLanguage("EN");
}

// The shipped day words read both as a plate's label and as the unit of a countdown.
TEST_F(CheckInTest, TheShippedDayWordsReadAsLabelAndCountdown) {
    struct Case {
        const char* language;
        const char* label;
        int days;
        const char* countdown;
    };
    // Cuts the spaces at both ends, since the comparison is about the words and not the padding.
    // For " 3 Tage" the first kept index is 1 and the last is 6, giving 6 characters; text made of
    // spaces alone becomes empty.
    const auto trimmed = [](const std::string& text) {
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    SetDays(0, 1);
    for (const Case& c :
         {Case{"EN", "Day 2", 1, "1 Day"}, Case{"DE", "2 Tag", 3, "3 Tage"}, Case{"CN", "2天", 3, "3天"}}) {
        LocalizationMgr::SetLanguage(c.language);
        CheckInUI* window = OpenWindow();
        const std::string label = window->rewardItemList[1]
                                      ->transform()
                                      ->Find("Plate/DayText")
                                      ->gameObject()
                                      ->GetComponent<engine::ui::Text>()
                                      ->text();
        EXPECT_EQ(trimmed(label), c.label) << c.language;
        EXPECT_EQ(trimmed(CheckInUI::LeftTimeText(engine::TimeSpan(c.days, 5, 0, 0))), c.countdown) << c.language;
        ui.Close("CheckInUI");
    }
    LocalizationMgr::SetLanguage("EN");
}

TEST_F(CheckInTest, ASetOnTheLastDayClosesTheWindowForTheSetReveal) {
    // This is a reference into the module's reward row, so the swap below changes the row itself.
    // The old reward is kept by value and put back right after the claim, before the checks.
    std::vector<RewardItem>& rewards = checkIn.rewardRow->rewardList;
    const RewardItem last = rewards.back();
    rewards.back() = RewardItem(ItemType::SET, 1003);
    SetDays(6, 7);
    OpenWindow();
    ui.FindWindow<CheckInUI>()->ClaimToday();
    rewards.back() = last;
    EXPECT_FALSE(IsOpen("CheckInUI"));
    EXPECT_TRUE(Asked("GetNewSetUI"));
    EXPECT_FALSE(checkIn.IsActive());
}

TEST_F(CheckInTest, OnlyTheAutomaticChainContinuesWhenTheWindowCloses) {
    OpenWindow(2);
    ui.Close("CheckInUI");
    // The call count adds up over the whole test: still 0 after the window in mode 2 closes, then
    // 1 after the one in mode 1.
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 0);
    OpenWindow(1);
    ui.Close("CheckInUI");
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 1);
}

TEST_F(CheckInTest, TheMainScreensCheckInButtonOpensTheWindow) {
    SetDays(0, 0);
    EnterHome(1);
    ASSERT_TRUE(Click("MainUI(Clone)/BtnRoot/GridBtnRoot/SevenDayBtn"));
    EXPECT_TRUE(IsOpen("CheckInUI"));
    EXPECT_EQ(checkIn.GetOpenDay(), 1); // opening refreshes the day
}

} // namespace
} // namespace Game::UI
