#include "platform/account/AccountStore.h"
#include "tests/apps/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// Two runs of the game on one data folder, each through the boot to the home scene.
class GameLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-launch-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = (root_ / "data").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    // Boots, loads (at least 2 s) and reaches the home scene.
    void Launch() {
        std::string out;
        std::string err;
        ASSERT_EQ(GameProcess::Run(folder_, {"--frames", "400"}, &out, &err), 0) << err;
        ASSERT_NE(out.find("scene HomeScene"), std::string::npos) << out;
    }
    // The values the logged-in account mirrors.
    std::map<std::string, std::string> AccountValues() const {
        platform::AccountStore store(folder_);
        const auto user = store.LoggedIn();
        if (!user) return {};
        std::map<std::string, std::string> values;
        for (auto& [key, value] : store.Values(*user)) values[key] = value;
        return values;
    }
    // "year,month,day,hour,minute,second" cut to its date.
    static std::string Day(const std::string& loginTime) {
        std::size_t at = 0;
        for (int commas = 0; commas < 3 && at != std::string::npos; ++commas) at = loginTime.find(',', at + 1);
        return loginTime.substr(0, at);
    }

    fs::path root_;
    std::string folder_;
};

TEST_F(GameLaunchTest, EachLaunchRunsTheLaunchStep) {
    Launch();
    auto first = AccountValues();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first["9_PlayDays"], "1");
    EXPECT_FALSE(first["9_CurrentVersion"].empty());
    ASSERT_FALSE(first["4_loginTime"].empty());
    EXPECT_NE(first["4_loginTime"], "1,1,1,0,0,0");
    EXPECT_EQ(first.count("7_themeDatas_5"), 1u); // the battle pass theme
    EXPECT_EQ(first.count("7_themeDatas_6"), 1u); // the spin theme

    Launch();
    auto second = AccountValues();
    EXPECT_EQ(second["9_CurrentVersion"], first["9_CurrentVersion"]);
    EXPECT_EQ(second.count("9_VersionUpdate"), 0u);
    // One more play day only when the second launch fell on another day.
    const bool sameDay = Day(second["4_loginTime"]) == Day(first["4_loginTime"]);
    EXPECT_EQ(second["9_PlayDays"], sameDay ? "1" : "2");
}

} // namespace
} // namespace Game::Testing
