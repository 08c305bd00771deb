/*
 * Runs the outline tool over its models and judges the PNG files it writes by counting
 * transparent, near-white and near-black pixels. The fixture turns play mode on, boots the modules
 * and creates the tool scene; the tests start AllDrawing and step frames until the tool is no
 * longer busy. A last test checks the colour helpers alone, without GL or the tool scene.
 */
#include "game/tools/LoadOutline.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/build/Building.h"
#include "game/tools/ToolModules.h"
#include "tests/engine/gl/GlFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Game {
namespace {

using namespace engine;

// Returns null when LoadImage refuses the bytes. The 1 by 1 size is a start value that gives way
// to the size of the decoded picture.
std::unique_ptr<Texture2D> ReadPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    auto picture = std::make_unique<Texture2D>(1, 1);
    if (!picture->LoadImage(bytes)) return nullptr;
    return picture;
}

// The counts need not add up to the picture's size: a blended edge pixel, such as an opaque grey
// of 128, falls in none of them.
struct Census {
    int clear = 0, mask = 0, ring = 0;
};

Census Count(const Texture2D& picture) {
    Census census;
    for (const Color32& pixel : picture.GetPixels32()) {
        if (pixel.a == 0) ++census.clear;
        if (pixel.a == 255 && pixel.r > 240 && pixel.g > 240 && pixel.b > 240) ++census.mask;
        if (pixel.a == 255 && pixel.r < 15 && pixel.g < 15 && pixel.b < 15) ++census.ring;
    }
    return census;
}

class LoadOutlineTest : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        // Play mode is a setting of the whole Application, so TearDown has to turn it off again
        // for later tests.
        Application::SetIsPlaying(true);
        ToolModules::Boot();
        ToolModules::LoadTables();
        tool = LoadOutline::CreateToolScene();
    }
    void TearDown() override {
        ToolModules::Shutdown();
        Application::SetIsPlaying(false);
        GlFixture::TearDown();
    }
    void RunUntilIdle() {
        for (int frame = 0; frame < 5000 && tool->busy(); ++frame) harness.Step();
        ASSERT_FALSE(tool->busy());
    }

    LoadOutline* tool = nullptr;
};

TEST_F(LoadOutlineTest, EveryModelGetsItsOutlinePictureReplacingAnOlderOne) {
    const std::string stale = LoadOutline::PicturePath("1001_Outline");
    std::filesystem::create_directories(std::filesystem::path(stale).parent_path());
    // The temporary stream closes at the end of the statement, so the old file is complete before
    // the tool runs. Its text is no picture, so a decodable 1001 below shows that it was replaced.
    std::ofstream(stale) << "old";
    tool->AllDrawing();
    harness.Step();
    RunUntilIdle();

    EXPECT_EQ(stale, Application::persistentDataPath() + "/Screenshot/Outline/1001_Outline.png");
    EXPECT_EQ(tool->pictureName, LoadOutline::PicturePath("6001_Outline")) << "the last picture's path";
    for (const char* id : {"1001", "2004", "6001"}) {
        SCOPED_TRACE(id);
        auto picture = ReadPng(LoadOutline::PicturePath(std::string(id) + "_Outline"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 512);
        EXPECT_EQ(picture->height(), 512);
        const Census census = Count(*picture);
        EXPECT_EQ(picture->GetPixel32(0, 0).a, 0) << "the background is transparent";
        // A quarter of the picture, 65536 of its 262144 pixels.
        EXPECT_GT(census.clear, 512 * 512 / 4);
        EXPECT_GT(census.mask, 1000) << "the bricks in the mask colour";
        EXPECT_GT(census.ring, 500) << "the outline ring";
    }
    // Only the last model is left, every brick in the mask material alone.
    ASSERT_EQ(tool->modelRoot->childCount(), 1);
    for (auto* renderer : tool->modelRoot->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        ASSERT_EQ(renderer->sharedMaterials.size(), 1u);
        EXPECT_EQ(renderer->sharedMaterials[0].get(), tool->outlineMaskMaterial.get());
    }
}

TEST_F(LoadOutlineTest, OutsidePlayModeNothingIsWritten) {
    Application::SetIsPlaying(false);
    tool->AllDrawing();
    harness.Step();
    RunUntilIdle();
    // Looks for the folder, so that creating it without a picture would fail too.
    EXPECT_FALSE(std::filesystem::exists(Application::persistentDataPath() + "/Screenshot/Outline"));
}

TEST(LoadOutlineColourTest, WhiteTurnsTransparentAndNearColoursMatch) {
    Texture2D source(2, 1);
    source.SetPixel(0, 0, Color::white());
    // The same white at half alpha. It is read back from the same coordinates of the 512 wide
    // copy, so the source is not stretched to the new size.
    source.SetPixel(1, 0, Color(1, 1, 1, 0.5f));
    auto copy = LoadOutline::WhiteToTransparent(source);
    EXPECT_EQ(copy->width(), 512);
    EXPECT_EQ(copy->GetPixel(0, 0), Color(0, 0, 0, 0));
    EXPECT_NEAR(copy->GetPixel(1, 0).a, 0.5f, 0.01f) << "half-transparent white stays";
    EXPECT_EQ(copy->GetPixel(1, 0).r, 1.0f);
    // A difference of 0.03 per channel is near and 0.04 is not. Alpha doesn't count: 1 against 0
    // still matches here.
    EXPECT_TRUE(LoadOutline::IsNear(Color(0.5f, 0.5f, 0.5f, 1), Color(0.53f, 0.53f, 0.53f, 0)));
    EXPECT_FALSE(LoadOutline::IsNear(Color(0.5f, 0.5f, 0.5f, 1), Color(0.54f, 0.54f, 0.54f, 1)));
}

} // namespace
} // namespace Game
