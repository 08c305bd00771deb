#include "tests/server/GameServerFixture.h"

#include "apps/brickyard-server/RankingService.h"
#include "game/profile/RankingMgr.h"

#include <optional>
#include <vector>

namespace Game::Testing {
namespace {

constexpr std::int64_t kNoonMillis = 1709553600000;    // 2024-03-04 12:00:00 UTC, a Monday
constexpr std::int64_t kRefreshMillis = 1709596810000; // 2024-03-05 00:00:10 UTC

// The ranking module of a logged-in player talking to the development server, whose clock
// stands still at a chosen moment.
class RankingMgrTest : public GameServerFixture {
protected:
    RankingMgrTest() { UseServerClock(kNoonMillis); }

    void UseServerClock(std::int64_t millis) {
        serverMillis = millis;
        devServer->clock().SetSource([this] { return serverMillis.load(); });
    }
    // A new development server on the same data folder after the old one went away.
    void RestartServer() {
        devServer = std::make_unique<server::DevServer>(serverOptions, serverSettings);
        devServer->clock().SetSource([this] { return serverMillis.load(); });
        devServer->Start(0);
        ServerUrls::UseServerOrigin(devServer->Origin());
    }
    std::vector<AddRankingData>& Pending() { return Profile().addRankList; }
    static AddRankingData Gain(int like, int levelId, std::int64_t time) {
        AddRankingData gain;
        gain.like = like;
        gain.levelId = levelId;
        gain.time = time;
        return gain;
    }
    // The likes of the player on a board of the server, 0 without a row.
    std::int64_t ServerLikes(RankPeriod period) {
        const std::optional<RankingData> page =
            devServer->ranking().Page(period, 1, Profile().playerUserID, serverMillis.load());
        return page && page->myRankUser.rankNo >= 0 ? page->myRankUser.like : 0;
    }
    bool Logged(const std::string& text) { return engine.log().Contains(engine::LogType::Log, text); }
    // Asks for a page and steps until the callback ran; none when the callback got no board.
    std::optional<RankingData> FetchPage(RankPeriod period, int page) {
        std::optional<std::optional<RankingData>> answer;
        ranking.GetRanking(period, page, [&](const RankingData* board) {
            answer = board ? std::optional<RankingData>(*board) : std::nullopt;
        });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }
    // Other players with likes on today's boards: the first has `top` likes, each next one fewer.
    void SeedBoards(int players, int top) {
        std::vector<server::LikeGain> gains;
        for (int n = 0; n < players; ++n)
            for (const server::LikeGain& gain :
                 server::RankingService::GainsOf(900000 + n, top - n, serverMillis.load()))
                gains.push_back(gain);
        devServer->ranking().AddGains(gains);
    }

    std::atomic<std::int64_t> serverMillis = 0;
    std::unique_ptr<UserDataManager> store = std::make_unique<UserDataManager>();
    RankingMgr ranking;
};

TEST_F(RankingMgrTest, AFailedReportIsKeptThroughARestartAndSentAtTheNextStart) {
    LogIn(*store);
    const std::string origin = devServer->Origin();
    devServer.reset();
    ranking.Init();
    ranking.ReportRanking(12, 1001, false, false, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Logged("RequestAddRankingData_CallBack_Failed:"); }));
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].like, 12);
    EXPECT_EQ(Pending()[0].levelId, 1001);
    const std::string saved = engine::WriteJson(Pending()[0].ToJson());
    EXPECT_NE(saved.find("\"addTime\":"), std::string::npos) << saved;
    LocalSave::Instance().GetPlayerData()->SavePart(SyncDataKind::PlayerInfo);

    // The next start: the player data are read again from the account's store.
    RestartServer();
    LocalSave::Instance().Init();
    ASSERT_TRUE(Pending().empty());
    LocalSave::Instance().GetPlayerData()->LoadAll();
    ASSERT_EQ(Pending().size(), 1u);
    ranking.Init();
    ASSERT_TRUE(StepUntil([&] { return Pending().empty(); }));
    EXPECT_EQ(ServerLikes(RankPeriod::DayRank), 12);
    EXPECT_TRUE(Logged("RequestAddRankingData_CallBack_Success:"));
}

TEST_F(RankingMgrTest, AnAcceptedResendForgetsOnlyTheGainsItCarried) {
    LogIn(*store);
    Pending() = {Gain(3, 1001, kNoonMillis - 1000), Gain(4, 1002, kNoonMillis - 500)};
    ranking.Init();
    Pending().push_back(Gain(5, 1003, kNoonMillis)); // earned while the report travels
    ASSERT_TRUE(StepUntil([&] { return Pending().size() == 1; }));
    EXPECT_EQ(Pending()[0].like, 5);
    EXPECT_EQ(ServerLikes(RankPeriod::AllRank), 7);
}

TEST_F(RankingMgrTest, AReportWhileTheDayBoardRefreshesIsQueuedAndAPageShowsTheRefreshTip) {
    LogIn(*store);
    UseServerClock(kRefreshMillis);
    ranking.Init();
    ranking.ReportRanking(6, 1004, false, false, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Pending().size() == 1; }));
    EXPECT_EQ(Pending()[0].like, 6);
    EXPECT_EQ(ServerLikes(RankPeriod::AllRank), 0);

    EXPECT_FALSE(FetchPage(RankPeriod::DayRank, 1).has_value());
    EXPECT_NE(ui.FindEntry("GameTipsUI"), nullptr);
    EXPECT_FALSE(ranking.Cache().has_value());

    UseServerClock(kRefreshMillis + 60'000);
    EXPECT_TRUE(FetchPage(RankPeriod::DayRank, 1).has_value());
    ASSERT_TRUE(StepUntil([&] { return Pending().empty(); })); // asking for a page re-sent the like
    EXPECT_EQ(ServerLikes(RankPeriod::DayRank), 6);
}

TEST_F(RankingMgrTest, PagesOfOnePeriodAppendAndAnotherPeriodReplacesTheCache) {
    LogIn(*store);
    SeedBoards(60, 500);
    ranking.Init();
    const std::optional<RankingData> first = FetchPage(RankPeriod::DayRank, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rankUserList.size(), 50u);
    EXPECT_EQ(first->totalPage, 2);
    EXPECT_EQ(first->myRankUser.rankNo, -1);

    const std::optional<RankingData> second = FetchPage(RankPeriod::DayRank, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);
    ASSERT_EQ(second->rankUserList.size(), 60u);
    EXPECT_EQ(second->rankUserList[50].rankNo, 51);

    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::RANKING_RESET);
    bool answeredAtOnce = false;
    ranking.GetRanking(RankPeriod::DayRank, 1,
                       [&](const RankingData* board) { answeredAtOnce = board && board->rankUserList.size() == 60u; });
    EXPECT_TRUE(answeredAtOnce); // the cache answers even after the day's reset

    const std::optional<RankingData> week = FetchPage(RankPeriod::WeekRank, 1);
    ASSERT_TRUE(week);
    EXPECT_EQ(week->type, 2);
    EXPECT_EQ(week->rankUserList.size(), 50u);
}

TEST_F(RankingMgrTest, ASecondRequestBeforeTheAnswerTakesOverTheWaitingCallback) {
    LogIn(*store);
    SeedBoards(3, 50);
    ranking.Init();
    int firstCalls = 0;
    std::optional<int> secondType;
    ranking.GetRanking(RankPeriod::DayRank, 1, [&](const RankingData*) { ++firstCalls; });
    ranking.GetRanking(RankPeriod::AllRank, 1,
                       [&](const RankingData* board) { secondType = board ? board->type : -1; });
    ASSERT_TRUE(StepUntil([&] { return ranking.Cache() && ranking.Cache()->type == 3; }));
    EXPECT_EQ(firstCalls, 0);
    // Whichever page the server answered first went to the waiting (second) callback.
    ASSERT_TRUE(secondType.has_value());
    EXPECT_TRUE(*secondType == 1 || *secondType == 3) << *secondType;
}

} // namespace
} // namespace Game::Testing
