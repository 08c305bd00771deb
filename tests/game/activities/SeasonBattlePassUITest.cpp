/*
 * Opens the season pass window the way a player does and checks what it shows against what it
 * writes to the pass record. The fixture builds one season in the tables, sets the clock inside
 * its schedule and leaves the record to the test, so a test changes the record and the finished
 * guides first and then calls Open or Enter. Open runs the first frame, on which the panel fills
 * its rows, while Enter stops before it. Whether guide 23 is finished decides the flow after that:
 * if it is, pending points move in by themselves, otherwise they wait for the dialogue and the
 * BATTLEPASS_SKIPLEVEL event.
 */
#include "game/activities/SeasonBattlePassUI.h"

#include "engine/ui/Input.h"
#include "engine/ui/RectGeometry.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/BattlePassRootUI.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/activities/SeasonBattlePassItemUI.h"
#include "game/activities/SeasonBattlePassSkipLevelUI.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/BattlePassData.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/tasks/TaskWindows.h"
#include "game/ui/ModuleEntrance.h"
#include "tests/game/activities/PassScreenFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Season 7 of 30 levels of 25 points, 50 diamonds a level to skip, opened from its entrance.
class SeasonBattlePassUITest : public PassScreenFixture {
protected:
    SeasonBattlePassUITest() {
        ActivityWindows::RegisterTemplates();
        SetRows(
            tables->battlePassInfoTable, "BattlePassInfo", kPassInfoColumns, kPassInfoTypes,
            "7\t5\tSeason\t28\t33\t30\t25\t6\t50\tcoin7\tSeasonBattlePassUI\tIcon_BP\tSeasonBattlePassPremuimUI\t\n");
        std::string rows;
        // Rows 701 to 730, one for each level, to match the 30 levels in the season row above.
        for (int level = 1; level <= 30; ++level) rows += std::to_string(700 + level) + "\t7\t3_10\t2_5\n";
        SetRows(tables->battlePassLevelTable, "BattlePassLevel", kPassLevelColumns, kPassLevelTypes, rows);
        // The clock is set before the entry is scheduled and lies inside its range, 1 to 29 March,
        // so the season is running when a test begins.
        SetUtcClock(Utc(2026, 3, 2));
        Schedule(ActivityType::BattlePass, 7, "2026-03-01T00:00:00", "2026-03-29T00:00:00");
    }
    BattlePassData& Record() { return *Data().activityData.battlePassData; }
    // The season pass window as its main-screen entrance opens it, before its first frame.
    BattlePassRootUI& Enter() {
        engine::GameObject* door = engine::GameObject::Create("SeasonBpBtn");
        auto* entrance = door->AddComponent<UI::ModuleEntrance>();
        entrance->entranceType = EntranceType::SeasonBp;
        entrance->OnModuleEntranceClick();
        return *ui.FindWindow<BattlePassRootUI>("SeasonBattlePassUI");
    }
    SeasonBattlePassUI& Open() {
        SeasonBattlePassUI& screen = Enter();
        Frames(1); // the window's pass panel opens on its first frame
        return screen;
    }
    // Call this before opening the window. With guide 23 in the list the first-visit dialogue is
    // skipped and the pending points start without an event.
    void FinishGuide(int guide) { Data().finishGuides.push_back(guide); }
    // True once the pass record is among the player's parts marked as changed.
    bool Saved() const {
        const auto& parts = player->GetDirtyParts();
        return std::find(parts.begin(), parts.end(), SyncDataKind::BattlePassData) != parts.end();
    }

    // As members these managers are built anew for each test and live as long as its fixture.
    GuideMgr guide;
    StoryDialogueMgr stories;
    GiftPackMgr gifts;
};

TEST_F(SeasonBattlePassUITest, TheScreenListsTheLevelsAboveTheFixedLastRowAndMovesPendingPointsIn) {
    FinishGuide(23);
    // 30 pending points at 25 a level make one level with 5 left over, which the checks below read
    // as level 1 and 5/25.
    Record().getExp = 30;
    SeasonBattlePassUI& screen = Open();
    ASSERT_NE(&screen, nullptr);
    // Level 30 sits in the fixed row, so the scrolling list holds the other 29.
    EXPECT_EQ(screen.levelRows.size(), 29u);
    EXPECT_EQ(screen.mBPListView->itemTotalCount(), 29);
    EXPECT_EQ(screen.defaultBPItemUI->Level(), 30);
    // The list's rows lie under the panel like the fixed row: both reward columns inside it.
    const auto* panel = static_cast<engine::RectTransform*>(screen.mBPListView->transform()->parent());
    const engine::Rect inside = engine::ui::RectGeometry::ScreenRect(*panel);
    auto* row = screen.mBPListView->GetShownItemByItemIndex(0)->GetComponent<SeasonBattlePassItemUI>();
    ASSERT_NE(row, nullptr);
    for (const RewardImageUI* cell :
         {row->lowRewardUI.get(), row->highRewardUI.get(), screen.defaultBPItemUI->highRewardUI.get()}) {
        // The centre of the cell is tested, so a cell whose edge reaches past the panel still
        // passes.
        const engine::Vector2 centre =
            engine::ui::RectGeometry::ScreenCenter(*static_cast<engine::RectTransform*>(cell->transform()));
        EXPECT_TRUE(inside.Contains(centre)) << cell->gameObject()->name << " at " << centre.x;
    }
    EXPECT_LT(
        engine::ui::RectGeometry::ScreenCenter(*static_cast<engine::RectTransform*>(row->lowRewardUI->transform())).x,
        engine::ui::RectGeometry::ScreenCenter(*static_cast<engine::RectTransform*>(row->highRewardUI->transform())).x);
    // The label still shows the old level here, because the points move in over later frames.
    EXPECT_EQ(screen.levelTxt->text(), "Lv.0");
    EXPECT_EQ(Stat(StatKey::OpenBpUI), 1);
    player->Tick();
    // The record is read after addingExp has dropped, when the run of points is over.
    RunUntil([&] { return !screen.addingExp; }, 10);
    EXPECT_EQ(Record().getExp, 0);
    EXPECT_EQ(Record().level, 1);
    EXPECT_EQ(Record().exp, 5); // each pending point is one point of experience
    EXPECT_EQ(screen.levelTxt->text(), "Lv.1");
    EXPECT_EQ(screen.progressTxt->text(), "5/25");
    EXPECT_TRUE(Saved());
}

TEST_F(SeasonBattlePassUITest, TheFirstVisitRunsTheDialogueThenThePointsThenTheClaimGuide) {
    SeasonBattlePassUI& screen = Open(); // guide 23 not finished: the 25 start points wait
    Frames(30);
    EXPECT_EQ(Record().getExp, 25);
    // Together with the frames before, this takes the window past the delay after which the
    // dialogue is asked for.
    Frames(70);
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(16)"), 1);
    EXPECT_TRUE(screen.guidePending);
    // While the guide is pending the list is locked, so its rows stay in place for the guide.
    EXPECT_FALSE(screen.mBPListView->scrollEnabled());
    ui.SendEvent(GameEventId::BATTLEPASS_SKIPLEVEL); // the guide's step starts the points
    ui.SendEvent(GameEventId::BATTLEPASS_SKIPLEVEL); // a second start joins the running one
    RunUntil([&] { return !screen.addingExp; }, 10);
    // 25 points fill exactly one level and leave 0. If the second event had started its own run,
    // the points would have been counted twice.
    EXPECT_EQ(Record().level, 1);
    EXPECT_EQ(Record().exp, 0);
    EXPECT_EQ(CountCalls("GuideMgr.ShowGuide(24)"), 1);
    EXPECT_FALSE(screen.guidePending);
}

TEST_F(SeasonBattlePassUITest, ThePassStoryOpensOnTopOfThePassAndTapsOnItLeadToThePointsGuide) {
    // The dialogue is a real window in this test, so the task windows' templates must be
    // registered before the pass asks for it.
    UI::TaskWindows::RegisterTemplates();
    Open();
    Frames(100);
    UIObject* story = ui.FindWindow<UIObject>("DialogueUI");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(ui.TopWindow(), story);
    const engine::Vector2 middle(540, 960);
    // The limit of 12 taps ends the loop if the dialogue stays open, and the check after it then
    // fails.
    for (int tap = 0; tap < 12 && IsOpen("DialogueUI"); ++tap) { // a player's taps, hit-tested
        engine::Input::PointerDown(-1, middle);
        // A frame between press and release lets the input see them as two separate states.
        Frames(1);
        engine::Input::PointerUp(-1, middle);
        Frames(20);
    }
    EXPECT_FALSE(IsOpen("DialogueUI"));
    EXPECT_EQ(CountCalls("GuideMgr.ShowGuide(23)"), 1);
}

TEST_F(SeasonBattlePassUITest, TheSkipScreenSkipsToTheLastLevelOrOffersDiamonds) {
    FinishGuide(23);
    Record().getExp = 0;
    // One level below the top, so a single skip reaches level 30. With no pending points, nothing
    // else can raise the level in the meantime.
    Record().level = 29;
    ExpectSkipToTheTop(Open(), "BattlePassUI/BattlePassSkipLevelUI", Record());
}

TEST_F(SeasonBattlePassUITest, ARowClaimsItsFreeRewardAndBuyingPremiumUnlocksThePremiumClaims) {
    FinishGuide(23);
    Record().getExp = 0;
    // At level 2 the row of level 1 has been reached, so its free reward is ready to claim.
    Record().level = 2;
    SeasonBattlePassUI& screen = Open();
    Frames(2);
    SeasonBattlePassItemUI* row =
        screen.mBPListView->GetShownItemByItemIndex(0)->GetComponent<SeasonBattlePassItemUI>();
    ASSERT_EQ(row->Level(), 1);
    EXPECT_TRUE(row->claimLowBtn->gameObject()->activeSelf());
    EXPECT_FALSE(row->redPointHighObj->activeSelf());
    row->OnLowRewardClick();
    EXPECT_TRUE(row->claimLowObj->activeSelf());
    EXPECT_FALSE(row->claimLowBtn->gameObject()->activeSelf());
    // The flag goes into the record before the event, because the event carries no data and the
    // window has to find the purchase in the record.
    Record().isBuy = true;
    ui.SendEvent(GameEventId::BATTLEPASS_PREMUIM);
    RunUntil([&] { return row->redPointHighObj->activeSelf(); }, 5);
    EXPECT_TRUE(row->claimHighBtn->gameObject()->activeSelf());
    EXPECT_FALSE(screen.premuimBtn->gameObject()->activeSelf());
}

TEST_F(SeasonBattlePassUITest, TheWindowsPanelTakesItsSeasonAtCreationAndOpensOnItsFirstFrame) {
    FinishGuide(23);
    Record().getExp = 0;
    // Enter is used instead of Open to look at the panel between its creation and its first frame.
    BattlePassRootUI* panel = &Enter();
    ASSERT_NE(panel, nullptr);
    // The addresses are compared: the panel works on the player's own record, not on a copy, so
    // its changes reach the save.
    EXPECT_EQ(panel->passData, &Record());
    ASSERT_NE(panel->passInfo, nullptr);
    EXPECT_EQ(panel->passInfo->id, 7);
    EXPECT_NE(panel->seasonPass, nullptr);
    EXPECT_TRUE(panel->levelRows.empty());
    EXPECT_EQ(Stat(StatKey::OpenBpUI), 0);
    Frames(1);
    EXPECT_EQ(panel->levelRows.size(), 29u);
    EXPECT_EQ(Stat(StatKey::OpenBpUI), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_BP P_number=1 player_level=1 BP_level=0"), 1);
    engine::ui::LoopListViewItem* first = panel->mBPListView->GetShownItemByItemIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "BattlePassItemUI1");
    EXPECT_EQ(first->GetComponent<SeasonBattlePassItemUI>()->Level(), 1);
    Frames(5);
    EXPECT_EQ(Stat(StatKey::OpenBpUI), 1); // opened once
}

TEST_F(SeasonBattlePassUITest, TheCountdownFollowsTheServerClockEachSecond) {
    FinishGuide(23);
    SeasonBattlePassUI& screen = Open();
    const engine::DateTime end = Utc(2026, 3, 29);
    // Computed anew at each call from the server clock, so it gives the expected text for the
    // moment of the check.
    const auto remaining = [&] { return GameUtils::FormatTimeSpan(end - ServerTimeMgr::Instance()->UtcNow()); };
    EXPECT_EQ(screen.timeTxt->text(), remaining());
    const std::string before = screen.timeTxt->text();
    // Moves the clock 7500 seconds without running a frame, so the window can learn of it only at
    // its next refresh.
    engine.AdvanceClockSeconds(2 * 3600 + 5 * 60);
    // With the frame from Open, 31 frames have run after this step and 62 after the next one; the
    // full second falls between them.
    Frames(30);
    EXPECT_EQ(screen.timeTxt->text(), before); // the next refresh is at the full second
    Frames(31);
    EXPECT_NE(screen.timeTxt->text(), before);
    EXPECT_EQ(screen.timeTxt->text(), remaining());
}

TEST_F(SeasonBattlePassUITest, CloseShutsTheSeasonPassWindowAndReportsTheGuideClickAtThreeParts) {
    FinishGuide(23);
    // Three comes first on purpose: that pass reports once, and the pass with two parts must leave
    // the count at 1. In the other order the first count would be 0.
    for (const int parts : {3, 2}) {
        SetFinishedParts(parts);
        SeasonBattlePassUI& screen = Open();
        screen.OnCloseBtnClick();
        Frames(1);
        EXPECT_FALSE(IsOpen("SeasonBattlePassUI")) << parts;
        EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_guide_click type=4"), 1) << parts; // only at three
    }
}

TEST_F(SeasonBattlePassUITest, ThePremiumButtonOpensTheSeasonsOfferAndAGuidesEndLetsTheListScrollAgain) {
    SeasonBattlePassUI& screen = Open();
    // RunUntil's result must not be negative, which is how a condition that was not met in time
    // shows up here.
    ASSERT_GE(RunUntil([&] { return screen.guidePending; }, 3), 0.0);
    EXPECT_FALSE(screen.mBPListView->scrollEnabled());
    // Scrolling is back as soon as the event has been sent, without another frame.
    ui.SendEvent(GameEventId::GUIDE_END);
    EXPECT_TRUE(screen.mBPListView->scrollEnabled());
    screen.OnPremuimBtnClick();
    // This is the window named in the season's own table row, so the offer follows the season.
    EXPECT_TRUE(IsOpen("SeasonBattlePassPremuimUI"));
}

TEST_F(SeasonBattlePassUITest, WithoutASeasonRowThePanelStaysAsItsTemplateAndStillCloses) {
    // An id of 0 matches no season row, so passInfo stays null and the panel must cope without it.
    Record().id = 0; // an ended season
    auto* panel = dynamic_cast<BattlePassRootUI*>(ui.Open("SeasonBattlePassUI"));
    ASSERT_NE(panel, nullptr);
    // Long enough for the dialogue to have appeared if a season were present.
    Frames(100);
    EXPECT_EQ(panel->passInfo, nullptr);
    EXPECT_TRUE(panel->levelRows.empty());
    EXPECT_EQ(Stat(StatKey::OpenBpUI), 0);
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(16)"), 0);
    // With a season this event would move the points in; without one the 25 start points must stay
    // pending.
    ui.SendEvent(GameEventId::BATTLEPASS_SKIPLEVEL);
    Frames(100);
    EXPECT_EQ(Record().getExp, 25);
    panel->OnCloseBtnClick();
    EXPECT_FALSE(IsOpen("SeasonBattlePassUI"));
}

} // namespace
} // namespace Game::Testing
