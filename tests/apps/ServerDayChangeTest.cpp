/*
 * Plays the game twice against a server on the same two folders, the second time with the server's
 * clock one day ahead, and checks that the daily counters return to zero. Between the runs the
 * test writes non-zero counters straight into the game's account store, so a reset can be told
 * from values that were never raised. The account must stay the same across both runs.
 */
#include "platform/account/AccountStore.h"
#include "tests/apps/GameProcess.h"
#include "tests/apps/ServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

class ServerDayChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        serverFolder_ = (root_ / "server").string();
        gameFolder_ = (root_ / "game").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the game headless for 600 frames against a server whose clock is shifted by `clockOffset`.
    std::string PlayAgainstServer(const std::string& clockOffset) {
        // The server lives only inside this call, and its process is killed and reaped on return.
        // The next call can therefore start another one on the same folder with a different
        // offset.
        ServerProcess server(serverFolder_, {"--clock-offset", clockOffset});
        const std::string origin = server.WaitForOrigin();
        EXPECT_FALSE(origin.empty());
        std::string out;
        EXPECT_EQ(GameProcess::Run(gameFolder_, {"--frames", "600", "--server", origin}, &out), 0) << out;
        return out;
    }

    fs::path root_;
    std::string serverFolder_;
    std::string gameFolder_;
};

TEST_F(ServerDayChangeTest, ADayChangeOnTheServerClockResetsTheDailyCountersOfTheGame) {
    const std::string first = PlayAgainstServer("0");
    EXPECT_NE(first.find("logged in at the game server as user"), std::string::npos) << first;
    EXPECT_NE(first.find(" LoginDataRecv code:0"), std::string::npos);
    EXPECT_NE(first.find("FixedTimeFinish:"), std::string::npos);
    EXPECT_EQ(first.find("Refresh One Day:"), std::string::npos);

    std::int64_t userId = 0;
    {
        // The block ends the store's life before the game opens the same folder again.
        platform::AccountStore accounts(gameFolder_);
        // A missing login becomes 0, which the next check rejects.
        userId = accounts.LoggedIn().value_or(0);
        ASSERT_GT(userId, 0);
        accounts.PutValue(userId, "9_DayPartFinish", "5");
        accounts.PutValue(userId, "9_DayBuyPowerNum", "2");
    }

    const std::string next = PlayAgainstServer("1d");
    EXPECT_NE(next.find("FixedTimeFinish:"), std::string::npos) << next;
    EXPECT_NE(next.find("Refresh One Day:"), std::string::npos) << next;
    EXPECT_NE(next.find("RefreshDayData"), std::string::npos);

    platform::AccountStore accounts(gameFolder_);
    // An empty optional never equals a plain value, so this also fails when nobody is logged in.
    EXPECT_EQ(accounts.LoggedIn(), userId);
    for (const auto& [key, value] : accounts.Values(userId)) {
        if (key == "9_DayPartFinish" || key == "9_DayBuyPowerNum") {
            EXPECT_EQ(value, "0") << key;
        }
    }
}

} // namespace
} // namespace Game::Testing
