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

#include <unistd.h>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// A file of the build folder named for this run alone ("home_run-XXXXXX.png").
std::string UniquePicture() {
    std::string name = "home_run-XXXXXX.png";
    const int file = ::mkstemps(name.data(), 4);
    if (file >= 0) ::close(file);
    return name;
}

bool Near(engine::Color32 pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) < 24 && std::abs(pixel.g - g) < 24 && std::abs(pixel.b - b) < 24;
}

// The game's own screenshot of its home after 240 frames, left in the build folder: the
// welcome story has been read past and the main screen with its start button shows.
TEST(HomeScreenshotTest, TheGameReachesItsMainScreenAndWritesItsPicture) {
    std::string pattern = (fs::temp_directory_path() / "brickyard-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const std::string picture = UniquePicture();
    std::string out;
    std::string err;
    const int code =
        GameProcess::Run((root / "data").string(), {"--frames", "240", "--screenshot", picture}, &out, &err);
    fs::remove_all(root);
    if (code != 0 && err.find("EGL") != std::string::npos) GTEST_SKIP() << "no off-screen OpenGL: " << err;
    ASSERT_EQ(code, 0) << err;
    EXPECT_NE(out.find("scene HomeScene"), std::string::npos) << out;
    EXPECT_NE(out.find("window on top: MainUI"), std::string::npos) << out;
    EXPECT_NE(out.find("screenshot " + picture + " (540x960)"), std::string::npos) << out;
    std::ifstream file(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    engine::Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(bytes)) << picture;
    ASSERT_EQ(shot.width(), 540);
    // The start button, left of its label, 280 pixels below the middle; the story's panel
    // would lie over it. Picture rows run from the bottom.
    const int row = shot.height() - 1 - 760;
    EXPECT_TRUE(Near(shot.GetPixel32(170, row), 250, 184, 31)) << "the start button is not drawn in " << picture;
}

} // namespace
} // namespace Game::Testing
