/*
 * Packs the content with the tools program, then lets the game patch itself from those packages at
 * boot and reads the result from its output and its package cache. In host mode a development
 * server hands the packages out; in offline mode they lie inside a copy of the content folder. The
 * server must have reported its origin before the game starts, and it stays alive until the test
 * body ends. Only then does the fixture remove the folders.
 */
#include "tests/apps/GameProcess.h"
#include "tests/apps/ServerProcess.h"

#include "brickyard/ContentDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// Counts matches that do not overlap: "aa" is found twice in "aaaa", at 0 and 2. `word` must not
// be empty, because the search moves on by its length.
std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

// What ./run does in host mode: pack the content, serve it from the development server, patch at boot.
class HostModePatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-patch-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        packages_ = (root_ / "packages").string();
        // The command goes through a shell, so the quotes keep a path with spaces in one piece.
        // Only standard output is dropped; error messages still reach the test log.
        const std::string pack = std::string(BRICKYARD_TOOLS_PATH) + " pack '" + packages_ + "' > /dev/null";
        ASSERT_EQ(std::system(pack.c_str()), 0);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Expectations are used instead of assertions because a gtest ASSERT can only return from a
    // void function. Each call plays on the same `game` folder, so a second call finds what the
    // first one stored.
    std::string PatchAndPlay(const std::string& origin, std::vector<std::string> extra = {"--hot-update", "host"}) {
        std::string out, err;
        extra.insert(extra.end(), {"--server", origin});
        EXPECT_EQ(GameProcess::Run((root_ / "game").string(), extra, &out, &err), 0) << err;
        EXPECT_NE(out.find("scene HomeScene"), std::string::npos) << out;
        return out;
    }

    fs::path root_;
    std::string packages_;
};

TEST_F(HostModePatchTest, AFirstStartDownloadsEveryBootPackageAndASecondStartFindsThemCached) {
    ServerProcess server((root_ / "server").string(), {"--packages", packages_});
    const std::string origin = server.WaitForOrigin();
    ASSERT_FALSE(origin.empty());

    // The fully patched packages (the configuration, the scene files and the current theme's chapter)
    // are all downloaded.
    const std::string first = PatchAndPlay(origin);
    EXPECT_EQ(Count(first, "Not found any download files !"), 0u) << first;
    EXPECT_TRUE(fs::exists(root_ / "game" / "Packages" / "InitialResScene" / "Scenes" / "HomeScene.json"));
    EXPECT_EQ(Count(first, "下载Error"), 0u) << first;
    const fs::path cache = root_ / "game" / "Packages";
    EXPECT_TRUE(fs::exists(cache / "InitialResTable" / "Table" / "Set.txt"));
    EXPECT_TRUE(fs::exists(cache / "Chapter1" / "Models" / "Model_1001.json"));
    for (const char* package : {"ActivityRes", "GameTextures", "GamePrefabs"})
        EXPECT_TRUE(fs::exists(cache / package / (std::string(package) + ".manifest.json"))) << package;

    const std::string second = PatchAndPlay(origin);
    // The message was absent from the first run, which had something to fetch for each package;
    // with the cache filled it must appear three times.
    EXPECT_EQ(Count(second, "Not found any download files !"), 3u) << second;
}

TEST_F(HostModePatchTest, ADefaultRunThatBuildsAPartLogsNoMissingResourceOrSound) {
    ServerProcess server((root_ / "server").string(), {"--packages", packages_});
    const std::string origin = server.WaitForOrigin();
    ASSERT_FALSE(origin.empty());
    // A list passed here replaces the default one, so the host mode has to be named again.
    const std::string out = PatchAndPlay(origin, {"--hot-update", "host", "--autoplay", "7", "--frames", "2400"});
    EXPECT_NE(out.find("scene ScenePexo"), std::string::npos) << out; // bags, landings and music played
    EXPECT_EQ(Count(out, "Not Exist Resource File"), 0u) << out;
    EXPECT_EQ(Count(out, "Sounds/"), 0u) << out;
}

TEST_F(HostModePatchTest, AnOfflineStartPatchesFromTheShippedPackagesWithoutAServer) {
    const fs::path content = root_ / "content";
    fs::copy(BRICKYARD_CONTENT_DIR, content, fs::copy_options::recursive);
    // The old packages go first, since a recursive copy would merge into the folder and keep files
    // that the new pack lacks.
    fs::remove_all(content / "Packages");
    fs::copy(packages_, content / "Packages", fs::copy_options::recursive);
    // Nothing listens on the discard port.
    const std::string out =
        PatchAndPlay("http://127.0.0.1:9", {"--hot-update", "offline", "--content", content.string()});
    for (const char* package : {"InitialResTable", "InitialResScene", "Chapter1", "GamePrefabs"})
        EXPECT_NE(out.find(std::string("Package ") + package + " patch done !"), std::string::npos) << package;
    // The first test finds model files of this chapter in the cache after a host start; an offline
    // start must leave that folder out.
    EXPECT_FALSE(fs::exists(root_ / "game" / "Packages" / "Chapter1" / "Models"));
}

} // namespace
} // namespace Game::Testing
