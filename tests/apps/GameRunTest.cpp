/*
 * Runs the real game program on a temporary data folder and judges it by its exit code, its
 * printed lines and the files it leaves. The tests cover rejected options, a second instance on
 * one folder, kills at varying moments, a cut preferences file and damaged content tables. Most
 * runs are kept offline by pointing the game at a closed port. State carries from run to run only
 * through the data folder, so the order of the runs inside a test matters.
 */
#include "tests/apps/ClosedPort.h"
#include "tests/apps/GameProcess.h"

#include "brickyard/ContentDir.h"
#include "platform/account/AccountStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// A fresh data folder for the game, removed afterwards.
class GameRunTest : public ::testing::Test {
protected:
    // The data folder is a child of the temporary root, so the output files that GameProcess puts
    // beside it, `data.out` and `data.err`, also land in the root and go away with it.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-run-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so `pattern` holds the real path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = (root_ / "data").string();
    }
    void TearDown() override { fs::remove_all(root_); }
    // The arguments with a game server that refuses every connection: the game plays offline,
    // whatever listens on the address of the build settings.
    std::vector<std::string> Offline(std::vector<std::string> arguments) const {
        // Works on its own copy of the list, so a caller can reuse one argument list for several
        // runs, as the table test does.
        arguments.insert(arguments.end(), {"--server", noServer_.Origin()});
        return arguments;
    }

    ClosedPort noServer_;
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
        // Option errors are expected on the error stream with exit code 2, unlike the 3 and 4 of
        // the other refused starts in these tests.
        EXPECT_NE(err.find("bad value " + c.named), std::string::npos) << err;
    }
}

TEST_F(GameRunTest, EveryLogLineIsPrintedOnce) {
    std::string out;
    std::string err;
    ASSERT_EQ(GameProcess::Run(folder_, Offline({"--frames", "30"}), &out, &err), 0) << err;
    std::map<std::string, int> counts;
    // Both streams are joined before counting, so a line printed once to each of them counts as 2
    // and fails.
    std::istringstream lines(out + err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("LoginDataRecv") != std::string::npos || line.find("Local Save Not Found") != std::string::npos)
            ++counts[line];
    // Without this check the loop below would pass on an empty map, having compared nothing.
    ASSERT_FALSE(counts.empty()) << out;
    for (const auto& [line, count] : counts) EXPECT_EQ(count, 1) << line;
}

TEST_F(GameRunTest, SecondInstanceOnOneDataFolderSaysSoAndExits) {
    // The huge frame count keeps the first game running until it is killed, so it still holds the
    // folder when the second one starts.
    GameProcess first(folder_, Offline({"--frames", "100000000"}));
    // Starting the second game earlier could let it win the folder, so the first must have
    // finished its start.
    ASSERT_TRUE(first.WaitForOutput("game init end")) << first.err();
    std::string err;
    EXPECT_EQ(GameProcess::Run(folder_, Offline({"--frames", "5"}), nullptr, &err), 3);
    EXPECT_NE(err.find("already running with the data folder " + folder_), std::string::npos) << err;
    first.Kill();
    // Kill only sends the signal; Wait returns when the process is really gone, and only then may
    // the next run expect a free folder.
    first.Wait();
    EXPECT_EQ(GameProcess::Run(folder_, Offline({"--frames", "5"}), nullptr, &err), 0) << err;
}

TEST_F(GameRunTest, KilledAtRandomPointsTheGameKeepsItsPlayerAndAccount) {
    std::string out;
    ASSERT_EQ(GameProcess::Run(folder_, Offline({"--frames", "30"}), &out), 0);
    ASSERT_NE(out.find("InitDefaultPlayerData"), std::string::npos);
    // The fixed seed repeats the same sequence of line counts in each run with the same standard
    // library, though the exact moment of each kill still depends on timing.
    std::mt19937 random(15);
    for (int kill = 0; kill < 6; ++kill) {
        GameProcess game(folder_, Offline({"--frames", "100000000"}));
        const int lines = std::uniform_int_distribution<int>(1, 40)(random);
        // The result is not needed: whether the lines appeared or the time ran out, the game is
        // killed next. A low count stops it early in its start, a high one later.
        game.WaitForLines(lines);
        game.Kill();
        game.Wait();
    }
    std::string err;
    // Each start truncates the output files and Run assigns `out` anew, so the checks below see
    // this last run alone.
    ASSERT_EQ(GameProcess::Run(folder_, Offline({"--frames", "30"}), &out, &err), 0) << err;
    EXPECT_EQ(out.find("InitDefaultPlayerData"), std::string::npos) << out;  // the player was loaded
    EXPECT_NE(out.find("SetUserId userId = 1\n"), std::string::npos) << out; // the same account
    EXPECT_EQ(out.find("damaged"), std::string::npos) << out;

    platform::AccountStore accounts(folder_);
    std::map<std::string, std::string> values;
    // Reading a missing key from the map gives an empty string, so the first check below also
    // fails when the value was never saved.
    for (auto& [key, value] : accounts.Values(1)) values[key] = value;
    EXPECT_NE(values["2_curSetID"], "");
    EXPECT_NE(values["2_curSetID"], "0");
    EXPECT_FALSE(accounts.FindAccount(1, "missing").has_value());
    EXPECT_FALSE(accounts.Account(2).has_value()); // no second account was made
}

TEST_F(GameRunTest, DamagedPreferencesKeepThePlayersAccount) {
    std::string out;
    ASSERT_EQ(GameProcess::Run(folder_, Offline({"--frames", "30"}), &out), 0);
    // resize_file throws when the file does not exist, so this also shows that the first run
    // created the preferences. The account is kept in other files of the folder, which stay
    // untouched.
    fs::resize_file(fs::path(folder_) / "prefs.sqlite", 100);
    ASSERT_EQ(GameProcess::Run(folder_, Offline({"--frames", "30"}), &out), 0);
    EXPECT_EQ(out.find("InitDefaultPlayerData"), std::string::npos) << out;
    EXPECT_NE(out.find("SetUserId userId = 1\n"), std::string::npos) << out;
}

TEST_F(GameRunTest, MissingOrUnreadableTableStopsTheStartAndSavesNoPlayer) {
    const fs::path content = root_ / "content";
    // The tables are damaged in a private copy, which leaves the content of the build intact for
    // other tests.
    fs::copy(BRICKYARD_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path tables = content / "Resources" / "Table";
    const std::vector<std::string> withContent = {"--frames", "30", "--content", content.string()};
    // The trace prints these as numbers from 0, so "Theme 1" in a failure means the Theme table
    // with a cut header.
    enum class Damage {
        Removed,
        CutHeader,
        Empty,
        HeaderOnly
    };
    struct Case {
        std::string table;
        Damage damage;
        std::string said;
    };
    const Case cases[] = {
        {"Set", Damage::Removed, "Table/Set is missing"},
        {"Model", Damage::Removed, "Table/Model is missing"},
        {"Theme", Damage::CutHeader, "Table/Theme cannot be read"},
        {"Set", Damage::Empty, "Table/Set cannot be read"},
        {"Set", Damage::HeaderOnly, "Table/Set cannot be read"},
        {"Model", Damage::HeaderOnly, "Table/Model cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table + " " + std::to_string(static_cast<int>(c.damage)));
        const fs::path file = tables / (c.table + ".txt");
        const fs::path kept = root_ / "kept.txt";
        // The backup has one name for all cases, hence the overwriting. It is needed because a
        // table can appear in several cases, as Set does in three.
        fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
        std::string header; // the three header rows, no data row
        {
            // The inner block closes the file before it is removed or truncated below. getline
            // drops the line ends, so they are put back.
            std::ifstream original(file);
            std::string line;
            for (int row = 0; row < 3 && std::getline(original, line); ++row) header += line + "\n";
        }
        if (c.damage == Damage::Removed) fs::remove(file);
        if (c.damage == Damage::CutHeader) std::ofstream(file, std::ios::trunc) << "id\tname\n";
        // Opening with `trunc` is enough to leave a file of zero bytes; the temporary stream
        // closes at once.
        if (c.damage == Damage::Empty) std::ofstream(file, std::ios::trunc);
        if (c.damage == Damage::HeaderOnly) std::ofstream(file, std::ios::trunc) << header;
        std::string out;
        std::string err;
        EXPECT_EQ(GameProcess::Run(folder_, Offline(withContent), &out, &err), 4) << out;
        EXPECT_NE(err.find("stopped: The game's content is incomplete or damaged (" + c.said + ")"), std::string::npos)
            << err;
        EXPECT_EQ(out.find("game init end"), std::string::npos) << out;
        // All cases share one data folder, so a refused start that left an account behind would
        // show here.
        EXPECT_FALSE(fs::exists(fs::path(folder_) / "account.sqlite"));
        EXPECT_FALSE(fs::exists(fs::path(folder_) / "device.json"));
        // Restored before the next case, so that each start meets exactly one damaged table.
        fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
    }
    std::string out;
    std::string err;
    // With the tables whole again, the same folder must behave like a first start and create its
    // default player.
    ASSERT_EQ(GameProcess::Run(folder_, Offline(withContent), &out, &err), 0) << err;
    EXPECT_NE(out.find("InitDefaultPlayerData"), std::string::npos) << out;
    platform::AccountStore accounts(folder_);
    const auto user = accounts.LoggedIn();
    ASSERT_TRUE(user.has_value());
    std::map<std::string, std::string> values;
    for (auto& [key, value] : accounts.Values(*user)) values[key] = value;
    EXPECT_NE(values["2_curSetID"], "");
    EXPECT_NE(values["2_curSetID"], "0");
}

} // namespace
} // namespace Game::Testing
