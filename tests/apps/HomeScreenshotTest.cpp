#include "tests/apps/ClosedPort.h"
#include "tests/apps/GameProcess.h"

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

bool Near(engine::Color32 pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) < 24 && std::abs(pixel.g - g) < 24 && std::abs(pixel.b - b) < 24;
}

// The game's own screenshot of its home after 240 frames, offline, written into the run's own
// folder (runs in parallel never share it) and then left in the build folder as home_run.png:
// the welcome story has been read past and the main screen with its start button shows.
TEST(HomeScreenshotTest, TheGameReachesItsMainScreenAndWritesItsPicture) {
    std::string pattern = (fs::temp_directory_path() / "brickyard-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const std::string picture = (root / "home_run.png").string();
    const ClosedPort noServer; // offline, whatever listens on the address of the build settings
    std::string out;
    std::string err;
    const int code =
        GameProcess::Run((root / "data").string(),
                         {"--frames", "240", "--screenshot", picture, "--server", noServer.Origin()}, &out, &err);
    if (code != 0 && err.find("EGL") != std::string::npos) {
        fs::remove_all(root);
        GTEST_SKIP() << "no off-screen OpenGL: " << err;
    }
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(out.find("scene HomeScene"), std::string::npos) << out;
    EXPECT_NE(out.find("window on top: MainUI"), std::string::npos) << out;
    EXPECT_NE(out.find("screenshot " + picture + " (540x960)"), std::string::npos) << out;
    std::ifstream file(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    engine::Texture2D shot(1, 1);
    EXPECT_TRUE(shot.LoadImage(bytes)) << picture;
    if (shot.width() == 540) {
        // The start button, left of its label, 280 pixels below the middle; the story's panel
        // would lie over it. Picture rows run from the bottom.
        const int row = shot.height() - 1 - 760;
        EXPECT_TRUE(Near(shot.GetPixel32(170, row), 250, 184, 31)) << "the start button is not drawn";
    } else {
        ADD_FAILURE() << "the picture is " << shot.width() << " wide";
    }
    // Into the build folder in one rename, so a reader never sees a half-written picture.
    std::error_code ignored;
    const fs::path copy = fs::path(root.filename().string() + ".png");
    if (fs::copy_file(picture, copy, ignored)) fs::rename(copy, "home_run.png", ignored);
    fs::remove(copy, ignored);
    fs::remove_all(root);
}

} // namespace
} // namespace Game::Testing
