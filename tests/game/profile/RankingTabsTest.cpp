/*
 * Checks the countdowns on the tabs of the ranking window. The remaining time depends on the
 * synchronised server time, so a test sets the engine clock, passes that time on as the server's
 * answer and then opens the window. The texts are rewritten by frames passing, about once a
 * second, and not whenever the clock changes.
 */
#include "game/net/ServerTimeMgr.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/RankingUI.h"
#include "tests/game/ui/HomeFixture.h"

namespace Game::UI {
namespace {

class RankingTabsTest : public Testing::HomeFixture {
protected:
    RankingTabsTest() { ProfileWindows::RegisterTemplates(); }
    RankingUI* Open() {
        auto* window = static_cast<RankingUI*>(ui.Open("RankingUI"));
        Frames(1);
        return window;
    }
    // Sends the engine's current UTC time as the server's, so that the two agree. It has to be
    // called after the clock is set.
    void SyncServerTime() { server->OnServerTimeText(engine::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")); }
};

TEST_F(RankingTabsTest, TheDayTabCountsDownEachSecondAndTheAllTimeTabShowsNoCountdown) {
    const engine::DateTime noon(2024, 3, 9, 12, 0, 0, engine::DateTimeKind::Utc);
    engine.SetClock(noon.Ticks());
    SyncServerTime();
    server->Tick();
    RankingUI* window = Open();
    ASSERT_EQ(window->rankingBtnList.size(), 3u);
    RankingBtn& day = *window->rankingBtnList[0];
    RankingBtn& all = *window->rankingBtnList[2];
    EXPECT_FALSE(all.countdown);
    EXPECT_FALSE(all.timeText->gameObject()->activeSelf());
    const std::string first = day.timeText->text();
    EXPECT_FALSE(first.empty());
    // The clock moves on by 2 seconds at once, but after 30 frames the old text must still stand.
    // After 70 frames in all, more than a second has passed and the new text appears.
    engine.SetClock(noon.AddSeconds(2).Ticks());
    Frames(30); // half a second of frames: not written yet
    EXPECT_EQ(day.timeText->text(), first);
    Frames(40);
    EXPECT_NE(day.timeText->text(), first);
    EXPECT_EQ(window->shownPeriod, RankPeriod::DayRank);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_rank number=1"), 1);
}

TEST_F(RankingTabsTest, BeforeTheFirstSyncTheCountdownIsEmpty) {
    // Without a server time the tab shows an empty text and does not count down from the device's
    // clock.
    Data().serverTimeData.reset();
    RankingUI* window = Open();
    EXPECT_EQ(window->rankingBtnList[0]->timeText->text(), "");
}

} // namespace
} // namespace Game::UI
