/*
 * Renders the build stage off-screen and checks the picture saved when a part ends. SetUp installs
 * an OpenGL backend shared by the whole render system, and TearDown takes it away again. The test
 * lands a few bricks through the same select and move calls, ends the stage, then reads the saved
 * file back and judges it by its size and alpha values.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "game/build/FinishCamera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Game::Testing {
namespace {

// The build stage drawn through off-screen OpenGL: the picture the part's end takes.
class FinishPictureTest : public BuildFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        // GTEST_SKIP returns from SetUp here, so neither the backend nor the playing flag is set;
        // TearDown still runs after a skip.
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
        engine::Application::SetIsPlaying(true);
    }
    void TearDown() override {
        engine::Application::SetIsPlaying(false);
        engine::RenderSystem::SetBackend(nullptr);
    }
    // Lands `count` bricks on the step's ghosts through the input.
    void LandBricks(int count) {
        // The count is an upper limit: the loop stops early once no ghost is pending, since
        // front() needs a non-empty list.
        for (int i = 0; i < count && !stage->pendingTargets.empty(); ++i) {
            BE::Building* ghost = stage->pendingTargets.front().get();
            BE::Building* brick = LooseBrickOnGhost();
            town().BuildingSelect(*brick);
            brick->MoveToTarget(ghost, false);
            ASSERT_TRUE(StepUntil([&] { return brick->Landed; }, 2.0));
        }
        engine.StepSeconds(1.0);
    }
    static std::unique_ptr<engine::Texture2D> Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        auto picture = std::make_unique<engine::Texture2D>(1, 1);
        if (!picture->LoadImage(bytes)) return nullptr;
        return picture;
    }
};

TEST_F(FinishPictureTest, TheEndOfAPartSavesThePlacedBricksCutOutOfTheScene) {
    Start();
    engine.Step();
    LandBricks(3);
    stage->PassStage();
    engine.Step(3);
    const std::string path = FinishCamera::PicturePath("Model_1003_1");
    ASSERT_TRUE(std::filesystem::exists(path));
    // Leaves a copy in the working directory to look at; without overwrite_existing, a second run
    // would throw because the copy already exists.
    std::filesystem::copy_file(path, "finish_picture.png", std::filesystem::copy_options::overwrite_existing);
    auto picture = Read(path);
    ASSERT_TRUE(picture);
    EXPECT_LT(picture->width(), FinishCamera::kShotSize);
    EXPECT_LT(picture->height(), FinishCamera::kShotSize);
    int opaque = 0, clear = 0;
    // Only alpha 255 counts as opaque, so half-transparent edge pixels fall under clear.
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) (picture->GetPixel32(x, y).a == 255 ? opaque : clear) += 1;
    // More than a quarter must be opaque: a 200x100 cut has 20000 pixels and needs at least 5001.
    EXPECT_GT(opaque, picture->width() * picture->height() / 4) << "the bricks fill the cut";
    EXPECT_GT(clear, 0) << "around them nothing of the scene is drawn";
    EXPECT_FALSE(stage->finishCamera->shotCamera->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Testing
