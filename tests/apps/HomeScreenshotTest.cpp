#include "tests/apps/ClosedPort.h"
#include "tests/apps/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// The game's own screenshot of its home after 240 frames, offline, written into the run's own
// folder (runs in parallel never share it) and then left in the build folder as home_run.png.
TEST(HomeScreenshotTest, TheGameReachesItsMainScreenAndWritesItsPicture) {
    std::string pattern = (fs::temp_directory_path() / "brickyard-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const std::string picture = (root / "home_run.png").string();
    const ClosedPort noServer; // offline, whatever listens on the address of the build settings
    std::string out;
    std::string err;
    const int code = GameProcess::Run((root / "data").string(),
                                      {"--frames", "240", "--screenshot", picture, "--server", noServer.Origin()},
                                      &out, &err);
    if (code != 0 && err.find("EGL") != std::string::npos) {
        fs::remove_all(root);
        GTEST_SKIP() << "no off-screen OpenGL: " << err;
    }
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(out.find("scene HomeScene"), std::string::npos) << out;
    EXPECT_NE(out.find("screenshot " + picture + " (540x960)"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(picture));
    std::string signature(8, '\0');
    std::ifstream(picture, std::ios::binary).read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 10000u); // a drawn screen, not a blank one
    // Into the build folder in one rename, so a reader never sees a half-written picture.
    std::error_code ignored;
    const fs::path copy = fs::path(root.filename().string() + ".png");
    if (fs::copy_file(picture, copy, ignored)) fs::rename(copy, "home_run.png", ignored);
    fs::remove(copy, ignored);
    fs::remove_all(root);
}

} // namespace
} // namespace Game::Testing
