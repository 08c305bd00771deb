/*
 * Checks what the ranking window shows for pages served by the real server. The constructor fixes
 * the server's clock and fills the boards, SetUp logs the player in, and each test opens the
 * window and waits for its first page. Some tests then call the window's handlers or set its
 * fields directly to reach a situation without real input. Whether a page came from the cache is
 * judged by counting the requests in the log.
 */
#include "tests/server/GameServerFixture.h"

#include "apps/brickyard-server/RankingService.h"
#include "game/profile/PlayerRankingInfoUI.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/RankingMgr.h"
#include "game/profile/RankingUI.h"

#include <vector>

namespace Game::Testing {
namespace {

constexpr std::int64_t kNoonMillis = 1709553600000; // 2024-03-04 12:00:00 UTC

// The ranking window of a logged-in player on the development server, whose boards hold
// `kPlayers` other players.
class RankingScreensTest : public GameServerFixture {
protected:
    static constexpr int kPlayers = 60;

    RankingScreensTest() {
        // The gains below are computed for the same moment, so they land on the boards of the
        // server's current day.
        devServer->clock().SetSource([] { return kNoonMillis; });
        UI::ProfileWindows::RegisterTemplates();
        std::vector<server::LikeGain> gains;
        // Player n gets 500 - n likes, from 500 down to 441. No two are equal, which keeps the
        // order of the places definite.
        for (int n = 0; n < kPlayers; ++n)
            for (const server::LikeGain& gain : server::RankingService::GainsOf(800000 + n, 500 - n, kNoonMillis))
                gains.push_back(gain);
        devServer->ranking().AddGains(gains);
    }
    void SetUp() override {
        LogIn(store);
        ranking.Init();
    }
    // The count covers the whole log so far, so tests take it before and after a step and compare
    // the two.
    int PageRequests() {
        int count = 0;
        for (const engine::LogEntry& entry : engine.log().entries())
            if (entry.message.find("[NetWork] Send:") != std::string::npos &&
                entry.message.find("rank/selectRankDay") != std::string::npos)
                ++count;
        return count;
    }
    UI::RankingUI* OpenRanking() {
        auto* window = static_cast<UI::RankingUI*>(ui.Open("RankingUI"));
        // The window opens before its page has arrived, so the wait is needed before `shownData`
        // is read.
        EXPECT_TRUE(StepUntil([&] { return window->shownData != nullptr; }));
        return window;
    }
    static UI::RankingItemUI& Row(engine::GameObject& holder) { return *holder.GetComponent<UI::RankingItemUI>(); }

    UserDataManager store;
    RankingMgr ranking;
};

TEST_F(RankingScreensTest, OpeningShowsTheDayBoardAndTheOwnRowFromLocalFiguresWhenTheServerHasNone) {
    // Set before opening, because the own row takes its name from the local profile when the
    // server has no row for the player.
    Profile().playerName = "Me";
    UI::RankingUI* window = OpenRanking();
    EXPECT_EQ(window->shownPeriod, RankPeriod::DayRank);
    EXPECT_EQ(window->shownData->rankUserList.size(), 50u);
    EXPECT_EQ(window->mLoopListView->itemTotalCount(), 51); // the rows and the footer
    // Without a place on the board the text is "5000+", and the row's `data` stays empty.
    EXPECT_EQ(window->myRankingItemUI->rankTxt->text(), "5000+");
    EXPECT_EQ(window->myRankingItemUI->nameText->text(), "Me");
    EXPECT_FALSE(window->myRankingItemUI->data.has_value());
    const int asked = PageRequests();
    // Index 0 is the day board already on show, so choosing it again sends nothing.
    window->OnBtnSelect(0);
    EXPECT_EQ(PageRequests(), asked);
}

TEST_F(RankingScreensTest, PullingLoadsTheNextPageUntilTheLastOne) {
    UI::RankingUI* window = OpenRanking();
    // Puts the footer into the state in which a page load is awaited, then asks for page 2. That
    // page adds the last 10 of 60 players to the first 50, and the footer returns to None.
    window->footerState = UI::RankingUI::FooterState::WaitLoad;
    window->LoadPage(2);
    ASSERT_TRUE(StepUntil([&] { return window->currentPage == 2; }));
    EXPECT_EQ(window->shownData->rankUserList.size(), 60u);
    EXPECT_EQ(window->footerState, UI::RankingUI::FooterState::None);
    const int asked = PageRequests();
    // At 50 rows a page, 60 players make two pages, so a request for a third is dropped.
    window->LoadPage(3); // totalPage is 2
    EXPECT_EQ(PageRequests(), asked);
    ui.SendEvent(GameEventId::RANKING_RESET); // answered from the cache
    EXPECT_EQ(PageRequests(), asked);
    EXPECT_EQ(window->currentPage, 2);
}

TEST_F(RankingScreensTest, ALateDayAnswerAfterSwitchingToTheWeekKeepsTheListAndShowsLocalWeekLikes) {
    UI::RankingUI* window = OpenRanking();
    player.SetCurrency(CurrencyType::WEEK_LIKE, 33, false);
    // Setting the field alone changes the period without sending a request, so the day page can be
    // handed in as if it came late. Its type 1 does not match the week, so only the own row is
    // refreshed, with the 33 local week likes.
    window->shownPeriod = RankPeriod::WeekRank; // the player switched while a day page travelled
    window->OnPage(window->shownData);
    EXPECT_EQ(window->myRankingItemUI->likeTxt->text(), "33");
    EXPECT_EQ(window->shownData->type, 1);
}

TEST_F(RankingScreensTest, RowsShowCupsPlacesAndLikesAsTheServerSays) {
    UI::RankingUI* window = OpenRanking();
    UI::RankingItemUI& row = *window->myRankingItemUI;
    struct Case {
        int rankNo;
        int like;
        int cup;           // -1: none
        std::string place; // "" when hidden
        bool likes;
    };
    // Place 2 lights the cup at index 1 and hides the place text. Place 0 counts as unplaced and
    // shows "5000+". Place 7 is beyond the three cups and shows its number, and the like count of
    // -1 hides the likes.
    for (const Case& test : {Case{2, 10, 1, "", true}, Case{0, 10, -1, "5000+", true}, Case{7, -1, -1, "7", false}}) {
        SCOPED_TRACE(test.rankNo);
        RankingPlayerData data;
        data.userId = 5;
        data.rankNo = test.rankNo;
        data.like = test.like;
        row.Init(&data, RankPeriod::DayRank);
        // All three cups are checked, because the same row is filled again for each case and a cup
        // left over from the previous one must be off.
        for (int cup = 0; cup < 3; ++cup) EXPECT_EQ(row.cupList[cup]->activeSelf(), cup == test.cup) << cup;
        EXPECT_EQ(row.rankTxt->gameObject()->activeSelf(), !test.place.empty());
        if (!test.place.empty()) {
            EXPECT_EQ(row.rankTxt->text(), test.place);
        }
        EXPECT_EQ(row.likeRoot->activeSelf(), test.likes);
    }
}

TEST_F(RankingScreensTest, TappingARowOpensThePlayersCardAndClosingTheWindowDropsTheCache) {
    UI::RankingUI* window = OpenRanking();
    Profile().playerName = "Me";
    ranking.ReportRanking(28, 1001, false, false, false, nullptr); // the most one part of model 1001 gives
    // The report has to be accepted before the card is requested, so that the server already has
    // the player's likes.
    ASSERT_TRUE(StepUntil(
        [&] { return engine.log().Contains(engine::LogType::Log, "RequestAddRankingData_CallBack_Success"); }));
    // The window was opened before the report, so its own row holds no server data. A tap needs a
    // user id, which is therefore filled in by hand.
    window->myRankingItemUI->data = RankingPlayerData{};
    window->myRankingItemUI->data->userId = Profile().playerUserID;
    window->myRankingItemUI->OnClick();
    ASSERT_TRUE(StepUntil([&] { return ui.FindWindow<UI::PlayerRankingInfoUI>() != nullptr; }));
    auto* card = ui.FindWindow<UI::PlayerRankingInfoUI>();
    EXPECT_EQ(card->playerNameTxt->text(), "Me");
    EXPECT_EQ(card->userIDTxt->text(), "ID: " + std::to_string(Profile().playerUserID));
    window->Close();
    // The cache is checked one frame after closing, when the window has had time to go away.
    engine.Step();
    EXPECT_FALSE(ranking.Cache().has_value());
}

} // namespace
} // namespace Game::Testing
