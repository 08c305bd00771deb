#include "tests/apps/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// The game's own screenshot of its home after 240 frames, left in the build folder.
TEST(HomeScreenshotTest, TheGameReachesItsMainScreenAndWritesItsPicture) {
    std::string pattern = (fs::temp_directory_path() / "brickyard-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const std::string picture = "home_run.png";
    fs::remove(picture);
    std::string out;
    std::string err;
    const int code =
        GameProcess::Run((root / "data").string(), {"--frames", "240", "--screenshot", picture}, &out, &err);
    fs::remove_all(root);
    if (code != 0 && err.find("EGL") != std::string::npos) GTEST_SKIP() << "no off-screen OpenGL: " << err;
    ASSERT_EQ(code, 0) << err;
    EXPECT_NE(out.find("scene HomeScene"), std::string::npos) << out;
    EXPECT_NE(out.find("screenshot " + picture + " (540x960)"), std::string::npos) << out;
    ASSERT_TRUE(fs::exists(picture));
    std::ifstream file(picture, std::ios::binary);
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_GT(fs::file_size(picture), 10000u); // a drawn screen, not a blank one
}

} // namespace
} // namespace Game::Testing
