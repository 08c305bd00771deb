/*
 * Runs the game as a separate process on a temporary data folder and checks what the --events
 * option prints and which event files the run leaves behind. A second, shorter run on the same
 * folder without the option must print no event lines.
 */
#include "tests/apps/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

class EventsOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-events-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so the string is copied
        // to root_ only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = (root_ / "data").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    std::string folder_;
};

TEST_F(EventsOptionTest, EventsArePrintedAsLoggedAndKeptInTheEventLog) {
    std::string out;
    std::string err;
    ASSERT_EQ(GameProcess::Run(folder_, {"--events", "--frames", "400"}, &out, &err), 0) << err;
    EXPECT_NE(out.find("event: consent show QuzelGDPRUtils answer=true"), std::string::npos) << out;
    EXPECT_NE(out.find("event: analytics start 6f1d2c3b4a5e6d7c8b9a0f1e2d3c4b5a"), std::string::npos);
    EXPECT_NE(out.find("event: analytics event brick_chapter type=1 chapter=1 player_level=1"), std::string::npos);
    EXPECT_NE(out.find("event: attribution event af_login"), std::string::npos);
    EXPECT_TRUE(fs::exists(fs::path(folder_) / "events.sqlite"));
    std::ifstream lines(fs::path(folder_) / "analytics.jsonl");
    std::string first;
    ASSERT_TRUE(std::getline(lines, first));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.rfind("{\"event\":", 0), 0u) << first;

    // Shows that printing follows the option of each run and is not remembered in the data folder.
    std::string quiet;
    ASSERT_EQ(GameProcess::Run(folder_, {"--frames", "5"}, &quiet, &err), 0) << err;
    EXPECT_EQ(quiet.find("event: "), std::string::npos);
}

} // namespace
} // namespace Game::Testing
