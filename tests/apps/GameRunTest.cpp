#include "tests/apps/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// A fresh data folder for the game, removed afterwards.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = (root_ / "data").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    std::string folder_;
};

TEST_F(GameRunTest, BadOptionValuesAreNamedInTheError) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--frames", "abc"}, "'abc' for option '--frames'"},
        {{"--frames", "-1"}, "'-1' for option '--frames'"},
        {{"--data", ""}, "'' for option '--data'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::string err;
        EXPECT_EQ(GameProcess::Run(folder_, c.arguments, nullptr, &err), 2);
        EXPECT_NE(err.find("bad value " + c.named), std::string::npos) << err;
    }
}

TEST_F(GameRunTest, EveryLogLineIsPrintedOnce) {
    std::string out;
    std::string err;
    ASSERT_EQ(GameProcess::Run(folder_, {"--frames", "30"}, &out, &err), 0) << err;
    std::map<std::string, int> counts;
    std::istringstream lines(out + err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("LoginDataRecv") != std::string::npos || line.find("Local Save Not Found") != std::string::npos)
            ++counts[line];
    ASSERT_FALSE(counts.empty()) << out;
    for (const auto& [line, count] : counts) EXPECT_EQ(count, 1) << line;
}

TEST_F(GameRunTest, SecondInstanceOnOneDataFolderSaysSoAndExits) {
    GameProcess first(folder_, {"--frames", "100000000"});
    ASSERT_TRUE(first.WaitForOutput("game init end")) << first.err();
    std::string err;
    EXPECT_EQ(GameProcess::Run(folder_, {"--frames", "5"}, nullptr, &err), 3);
    EXPECT_NE(err.find("already running with the data folder " + folder_), std::string::npos) << err;
    first.Kill();
    first.Wait();
    EXPECT_EQ(GameProcess::Run(folder_, {"--frames", "5"}, nullptr, &err), 0) << err;
}

} // namespace
} // namespace Game::Testing
