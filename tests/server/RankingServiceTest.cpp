/*
 * Checks the like boards by sending the messages a game client would send and reading the answers.
 * A test logs users in, sends likes with Report, moves nowMillis and reads a board back with Page.
 * The server's clock takes its time from nowMillis, so the value has to be set before the message
 * it is meant for, and a day or week ends only when a test says so. One test hands gains straight
 * to the ranking service instead, to fill a board with thousands of users.
 */
#include "tests/server/ServerFixture.h"

#include "apps/brickyard-server/RankingService.h"

#include <vector>

namespace server::testing {
namespace {

constexpr std::int64_t kDayMillis = 86'400'000;

class RankingServiceTest : public ServerFixture {
protected:
    // Sends likes for model 1001 in the sender's name. The gains in rankList are a second source
    // of likes beside the like field, each entry with its own model and time, so a report with
    // like 0 can still change the boards.
    engine::Json Report(const TestUser& user, int like, engine::Json rankList = engine::Json::array(),
                        const std::string& name = "") {
        engine::Json body{
            {"userId", user.userId},
            {"name", name},
            {"icon", 1},
            {"frame", 2},
            {"like", like},
            {"level", 3},
            {"vip", 0},
            {"levelId", 1001},
            {"md5", ""},
            {"rankData", {{"userId", user.userId}, {"name", name}, {"icon", 1}, {"frame", 2}, {"level", 3}}},
            {"rankList", std::move(rankList)}};
        return Body(Message("rank/addRank", user, body));
    }
    // The type picks the board: 1 is the current day, 2 the current week, 3 all time, 4 the
    // previous day and 5 the previous week. Pages count from 1.
    engine::Json Page(const TestUser& user, int type, int page = 1) {
        return Body(Message("rank/selectRankDay", user, engine::Json{{"type", type}, {"page", page}}));
    }
    // Keeps the order of the rows, so comparing the result with a list of ids checks the places as
    // well as who is on the board.
    static std::vector<std::int64_t> Users(const engine::Json& page) {
        std::vector<std::int64_t> users;
        for (const engine::Json& row : page["data"]["rankUserList"]) users.push_back(row["userId"].get<std::int64_t>());
        return users;
    }
};

TEST_F(RankingServiceTest, AReportIsAcceptedAndCountsOnTheDayWeekAndAllTimeBoards) {
    const TestUser ann = Login("ann");
    const engine::Json reply = Report(ann, 7, engine::Json::array(), "Ann");
    EXPECT_EQ(reply["code"], 0);
    // Comparing the written text pins the order of the keys and the absence of further ones, which
    // comparing single fields would miss. Type 1 means the report was taken.
    EXPECT_EQ(engine::WriteJson(reply["data"]), R"({"type":1,"dayRank":0,"weekRank":0})");
    for (int type : {1, 2, 3}) {
        const engine::Json page = Page(ann, type);
        ASSERT_EQ(page["code"], 0);
        const engine::Json& row = page["data"]["rankUserList"][0];
        EXPECT_EQ(engine::WriteJson(row),
                  R"({"userId":)" + std::to_string(ann.userId) +
                      R"(,"name":"Ann","icon":1,"frame":2,"like":7,"rankNo":1,"level":3,"vip":0})");
        EXPECT_EQ(page["data"]["myRankUser"]["rankNo"], 1);
        EXPECT_EQ(page["data"]["type"], type);
        EXPECT_EQ(page["data"]["totalPage"], 1);
    }
}

TEST_F(RankingServiceTest, PlacesGoByLikesThenByWhoReachedThemFirst) {
    const TestUser ann = Login("ann"), bob = Login("bob"), cid = Login("cid");
    Report(ann, 5);
    // Without this step Ann and Cid would reach 5 likes at the same moment and the tie would have
    // no earlier one. With it Bob leads with 9, Ann comes second and Cid third.
    nowMillis += 1000;
    Report(bob, 9);
    Report(cid, 5);
    EXPECT_EQ(Users(Page(cid, 1)), (std::vector<std::int64_t>{bob.userId, ann.userId, cid.userId}));
    const engine::Json own = Page(cid, 1)["data"]["myRankUser"];
    EXPECT_EQ(own["rankNo"], 3);
    EXPECT_EQ(own["like"], 5);
}

TEST_F(RankingServiceTest, BoardsTurnOverAtUtcMidnightAndOnMonday) {
    const TestUser ann = Login("ann");
    Report(ann, 4); // Monday 2024-03-04
    nowMillis += kDayMillis;
    Report(ann, 6); // Tuesday
    struct PeriodCase {
        int type;
        int like;
    };
    // Seen from Tuesday, the day board holds 6, the previous day 4, and both the week and all time
    // 4 + 6 = 10.
    for (const PeriodCase& period : {PeriodCase{1, 6}, PeriodCase{4, 4}, PeriodCase{2, 10}, PeriodCase{3, 10}})
        EXPECT_EQ(Page(ann, period.type)["data"]["rankUserList"][0]["like"], period.like) << period.type;

    nowMillis = kStartMillis + 7 * kDayMillis - 10 * 3600 * 1000; // the next Monday, 00:00
    EXPECT_TRUE(Page(ann, 1)["data"]["rankUserList"].empty());
    EXPECT_TRUE(Page(ann, 2)["data"]["rankUserList"].empty());
    EXPECT_EQ(Page(ann, 5)["data"]["rankUserList"][0]["like"], 10);
    EXPECT_EQ(Page(ann, 3)["data"]["rankUserList"][0]["like"], 10);
    // A user without likes on a board gets place -1, not 0, which stands for a place beyond the
    // ranked ones.
    EXPECT_EQ(Page(ann, 1)["data"]["myRankUser"]["rankNo"], -1);
}

TEST_F(RankingServiceTest, PendingGainsCountOnlyOnTheBoardsStillOpen) {
    nowMillis = kStartMillis + 2 * kDayMillis; // Wednesday 2024-03-06
    const TestUser ann = Login("ann");
    // Each gain belongs to the day in its own time, not to the day it is sent. Today gets 2, the
    // week 3 + 2 = 5 and all time 3 + 2 + 7 = 12, while the gain of -9 is left out rather than
    // subtracted. The closed boards 4 and 5 stay empty, although two gains fall in their periods.
    const engine::Json pending =
        engine::Json::array({{{"like", 3}, {"levelId", 1001}, {"time", nowMillis - kDayMillis}},     // Tuesday
                             {{"like", 2}, {"levelId", 1001}, {"time", nowMillis - 60000}},          // today
                             {{"like", 7}, {"levelId", 1001}, {"time", nowMillis - 7 * kDayMillis}}, // last week
                             {{"like", -9}, {"levelId", 1001}, {"time", nowMillis}}});
    EXPECT_EQ(Report(ann, 0, pending)["data"]["type"], 1);
    struct BoardCase {
        int type;
        int like; // 0: not on the board
    };
    for (const BoardCase& board :
         {BoardCase{1, 2}, BoardCase{2, 5}, BoardCase{3, 12}, BoardCase{4, 0}, BoardCase{5, 0}}) {
        const engine::Json rows = Page(ann, board.type)["data"]["rankUserList"];
        EXPECT_EQ(rows.empty() ? 0 : rows[0]["like"].get<int>(), board.like) << board.type;
    }
}

TEST_F(RankingServiceTest, AGainLargerThanOnePartOfItsModelGivesIsNotTaken) {
    const TestUser ann = Login("ann");
    // Model 1001 has 19 bricks: one of its parts gives at most 28 likes.
    struct GainCase {
        int like;
        int levelId;
        bool taken;
    };
    // Holds what the all-time board should show after each case. It reaches 28 with the first one
    // and stays there, because a refused gain is dropped whole and not cut down to 28.
    int total = 0;
    for (const GainCase& gain : {GainCase{28, 1001, true}, GainCase{29, 1001, false}, GainCase{1, 424242, false},
                                 GainCase{100000, 1001, false}}) {
        engine::Json body{{"like", gain.like}, {"levelId", gain.levelId}, {"rankData", {{"userId", ann.userId}}}};
        // A refused gain still answers code 0, so only the board tells whether it was taken.
        EXPECT_EQ(Body(Message("rank/addRank", ann, body))["code"], 0);
        if (gain.taken) total += gain.like;
        const engine::Json rows = Page(ann, 3)["data"]["rankUserList"];
        EXPECT_EQ(rows.empty() ? 0 : rows[0]["like"].get<int>(), total) << gain.like << "/" << gain.levelId;
    }
}

TEST_F(RankingServiceTest, ProfileFiguresAreTakenOnlyAsThePlayAllows) {
    const TestUser ann = Login("ann"), bob = Login("bob");
    Report(ann, 6);
    // Every figure here is far above what play can give. The like figures are replaced by those of
    // the boards, and the others come back lowered to a limit, such as level 100000 to 45 and vip
    // 7 to 1.
    const engine::Json declared{{"userName", "Ann"},
                                {"rankData",
                                 {{"allLike", 999999},
                                  {"dayLike", 999999},
                                  {"weekLike", 999999},
                                  {"getSet", 99999},
                                  {"finishSet", 99999},
                                  {"finishTheme", 500},
                                  {"level", 100000},
                                  {"vip", 7}}}};
    ASSERT_EQ(Body(Message("user/updateInfo", ann, declared))["code"], 0);
    const engine::Json card =
        Body(Message("user/queryRankData", bob, engine::Json{{"findUserId", ann.userId}}))["data"];
    EXPECT_EQ(card["allLike"], 6); // what the boards hold
    EXPECT_EQ(card["dayLike"], 6);
    EXPECT_EQ(card["weekLike"], 6);
    EXPECT_EQ(card["getSet"], 11); // the rows of the Set, Theme and Player tables
    EXPECT_EQ(card["finishSet"], 11);
    EXPECT_EQ(card["finishTheme"], 6);
    EXPECT_EQ(card["level"], 45);
    EXPECT_EQ(card["vip"], 1);
}

TEST_F(RankingServiceTest, AReportCountsForItsSenderWhateverItsBodySays) {
    const TestUser ann = Login("ann"), bob = Login("bob");
    // Both user ids in the body name Bob while the headers and token are Ann's. The likes must go
    // to Ann, and Bob must stay off the board.
    engine::Json body{{"userId", bob.userId},
                      {"like", 8},
                      {"levelId", 1001},
                      {"rankData", {{"userId", bob.userId}, {"name", "Bob?"}}}};
    EXPECT_EQ(Body(Message("rank/addRank", ann, body))["code"], 0);
    EXPECT_EQ(Users(Page(bob, 3)), std::vector<std::int64_t>{ann.userId});
    EXPECT_EQ(Page(bob, 3)["data"]["myRankUser"]["rankNo"], -1);
}

TEST_F(RankingServiceTest, PagesHoldFiftyPlacesOfTheFirst5000) {
    const TestUser ann = Login("ann");
    std::vector<LikeGain> gains;
    // Users 1000 to 6000 get 99000 down to 94000 likes, so place n belongs to user 999 + n: place
    // 51, the first of page 2, is user 1050. These amounts are far above the 28 a report may carry
    // for model 1001, hence the direct call to the service.
    for (std::int64_t user = 1000; user < 1000 + 5001; ++user)
        for (const LikeGain& gain : RankingService::GainsOf(user, 100000 - user, kStartMillis)) gains.push_back(gain);
    server->ranking().AddGains(gains);
    Report(ann, 1);
    const engine::Json second = Page(ann, 1, 2);
    EXPECT_EQ(second["data"]["totalPage"], 100);
    ASSERT_EQ(second["data"]["rankUserList"].size(), 50u);
    EXPECT_EQ(second["data"]["rankUserList"][0]["rankNo"], 51);
    EXPECT_EQ(second["data"]["rankUserList"][0]["userId"], 1050);
    EXPECT_EQ(second["data"]["myRankUser"]["rankNo"], 0); // place 5002: "5000+"
    EXPECT_EQ(Page(ann, 1, 100)["data"]["rankUserList"].size(), 50u);
    // A page past the last one is an empty list, unlike page 0, which is refused with code 5.
    EXPECT_TRUE(Page(ann, 1, 101)["data"]["rankUserList"].empty());
}

TEST_F(RankingServiceTest, TheFirstMinuteOfADayRefreshesItsBoardAndTakesNoReports) {
    const TestUser ann = Login("ann");
    const std::int64_t nextMonday = kStartMillis + 7 * kDayMillis - 10 * 3600 * 1000;
    struct RefreshCase {
        std::int64_t at;
        int dayRank;
        int weekRank;
    };
    // The first case is the last millisecond of Monday's first minute, when both the day and week
    // boards refresh. One millisecond later reports are taken again. Ten seconds into Tuesday only
    // the day board refreshes, yet the report is still turned away.
    for (const RefreshCase& moment : {RefreshCase{nextMonday + 59'999, 1, 1}, RefreshCase{nextMonday + 60'000, 0, 0},
                                      RefreshCase{nextMonday + kDayMillis + 10'000, 1, 0}}) {
        nowMillis = moment.at;
        const engine::Json reply = Report(ann, 5);
        EXPECT_EQ(reply["data"]["type"], moment.dayRank == 1 ? 0 : 1) << moment.at;
        EXPECT_EQ(reply["data"]["dayRank"], moment.dayRank) << moment.at;
        EXPECT_EQ(reply["data"]["weekRank"], moment.weekRank) << moment.at;
        const engine::Json page = Page(ann, 2);
        EXPECT_EQ(page["data"]["dayRank"], moment.dayRank) << moment.at;
        EXPECT_EQ(page["data"]["weekRank"], moment.weekRank) << moment.at;
    }
    // Moves past Tuesday's refresh minute before reading. Three reports of 5 likes were sent and
    // one was taken, so the total is 5 and not 15.
    nowMillis = nextMonday + kDayMillis + 60'000;
    EXPECT_EQ(Page(ann, 3)["data"]["rankUserList"][0]["like"], 5); // only the report taken at 00:01
}

TEST_F(RankingServiceTest, UnknownPeriodsAndPagesAreRefused) {
    const TestUser ann = Login("ann");
    for (const auto& [type, page] : std::vector<std::pair<int, int>>{{0, 1}, {6, 1}, {-1, 1}, {1, 0}})
        EXPECT_EQ(Page(ann, type, page)["code"], 5) << type << "/" << page;
}

TEST_F(RankingServiceTest, TheCardQueryAnswersAPlayersFiguresAndBoardsSurviveARestart) {
    const TestUser ann = Login("ann");
    Report(ann, 12, engine::Json::array(), "Ann");
    // The new server opens the same data folder, so Ann's id, card and likes must come from what
    // the first one stored.
    RestartServer();
    const TestUser asker = Login("bob");
    const engine::Json card = Body(Message("user/queryRankData", asker, engine::Json{{"findUserId", ann.userId}}));
    EXPECT_EQ(card["code"], 0);
    EXPECT_EQ(card["data"]["name"], "Ann");
    EXPECT_EQ(card["data"]["level"], 3);
    EXPECT_EQ(Page(asker, 3)["data"]["rankUserList"][0]["like"], 12);
    EXPECT_EQ(Body(Message("user/queryRankData", asker, engine::Json{{"findUserId", 424242}}))["code"], 20);
}

} // namespace
} // namespace server::testing
