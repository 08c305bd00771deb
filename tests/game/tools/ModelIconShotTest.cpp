/*
 * Renders an icon for each model in the table through a tool scene, then checks one of the saved
 * PNG files pixel by pixel. The fixture marks the application as playing, boots the tool modules
 * and loads the tables before it creates the scene. The test steps frames until the tool is no
 * longer busy, and only then reads a picture back from disk.
 */
#include "game/tools/ModelIconShot.h"
#include "engine/core/Application.h"
#include "game/tables/TableMgr.h"
#include "game/tools/ToolModules.h"
#include "tests/engine/gl/GlFixture.h"

#include <filesystem>

namespace Game {
namespace {

using namespace engine;

class ModelIconShotTest : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        Application::SetIsPlaying(true);
        ToolModules::Boot();
        ToolModules::LoadTables();
        tool = ModelIconShot::CreateToolScene();
    }
    void TearDown() override {
        ToolModules::Shutdown();
        Application::SetIsPlaying(false);
        GlFixture::TearDown();
    }

    ModelIconShot* tool = nullptr;
};

TEST_F(ModelIconShotTest, EveryModelIsPicturedLitInItsOwnColoursOnAClearBackground) {
    const std::string folder = Application::persistentDataPath() + "/icons";
    tool->AllModels(folder);
    // The frame cap turns a run that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 5000 && tool->busy(); ++frame) harness.Step();
    ASSERT_FALSE(tool->busy());
    EXPECT_EQ(tool->written(), static_cast<int>(TableMgr::Instance()->modelTable.Items().size()));

    // Model 1001 has red bricks; lit by the key, fill and ambient light they still read red.
    const auto picture = Texture2D::LoadFile(folder + "/1001.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), ModelIconShot::kPictureSize);
    int clear = 0, red = 0;
    for (const Color32& pixel : picture->GetPixels32()) {
        if (pixel.a == 0) ++clear;
        // Partly transparent pixels, such as blended edges, count as neither clear nor red.
        if (pixel.a == 255 && pixel.r > 170 && pixel.g < 60 && pixel.b < 60) ++red;
    }
    EXPECT_EQ(picture->GetPixel32(0, 0).a, 0) << "the background is clear";
    EXPECT_GT(clear, picture->width() * picture->height() / 4);
    EXPECT_GT(red, 500);
}

} // namespace
} // namespace Game
