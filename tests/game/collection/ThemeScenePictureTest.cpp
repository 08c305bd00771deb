/*
 * Renders a theme scene through off-screen OpenGL and judges the picture by its pixels. The
 * backend is installed before the game boots; the test then enters the scene, closes the windows
 * and captures a frame. The picture is saved, compared with a reference, and measured: the bounds
 * of two models are projected to screen rectangles, and the pixels in them are counted by colour
 * rules.
 */
#include <fstream>

#include "engine/gl/GlRenderBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/collection/ThemeFixture.h"
#include "tests/game/ui/ReferencePicture.h"

namespace Game::Testing {
namespace {

// Theme 1's scene drawn off-screen through OpenGL with set 1001 finished and 1002 not: the
// picture is left in the build folder as theme_scene.png. Skips without an EGL device.
class ThemeScenePictureTest : public ThemeFixture {
protected:
    void SetUp() override {
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        // The skip returns from SetUp at once, so neither the boot nor the test body runs.
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
        // Backend and size are set before the base set-up, so the boot already runs with them.
        engine::Screen::SetResolution(540, 960, false);
        ThemeFixture::SetUp();
    }
    void TearDown() override {
        // Removes the backend, so that later tests in the same process do not draw through it.
        engine::RenderSystem::SetBackend(nullptr);
        ThemeFixture::TearDown();
    }
    // The screen rectangle of a renderer's world bounds.
    static engine::Rect ScreenBox(const engine::Camera& camera, const engine::Renderer& renderer) {
        const engine::Bounds bounds = renderer.bounds();
        // Starts inverted, so the first corner replaces both limits.
        engine::Vector2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the index choose the signs of x, y and z: corner 5, binary 101,
            // gives (1, -1, 1).
            const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                       (corner & 4) ? 1.0f : -1.0f);
            const engine::Vector3 at = camera.WorldToScreenPoint(bounds.center + sign * bounds.extents);
            low = glm::min(low, engine::Vector2(at.x, at.y));
            high = glm::max(high, engine::Vector2(at.x, at.y));
        }
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // Pixels of the rectangle for which `keep` holds.
    template <class Keep>
    static int Count(const engine::Texture2D& picture, const engine::Rect& area, Keep keep) {
        int count = 0;
        // The limits are clamped to the picture, so a box that reaches past the screen reads no
        // pixel outside it.
        for (int y = std::max(0, static_cast<int>(area.y));
             y < std::min(picture.height(), static_cast<int>(area.yMax())); ++y)
            for (int x = std::max(0, static_cast<int>(area.x));
                 x < std::min(picture.width(), static_cast<int>(area.xMax())); ++x)
                if (keep(picture.GetPixel32(x, y))) ++count;
        return count;
    }
};

TEST_F(ThemeScenePictureTest, AFinishedSetIsBuiltAndAnUnfinishedOneIsAPaleSilhouette) {
    // Ownership is set before the scene is entered, so the scene comes up with one finished and
    // one unbuilt set.
    Own(1001, 2, true);
    Own(1002, 0, false);
    UI::ThemeSceneRoot* root = EnterTheme(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    Windows().CloseAll(); // the scene alone
    engine.Step(3);
    const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(picture, nullptr);
    const auto png = picture->EncodeToPNG();
    // Written before the comparisons, so the picture is there to look at when they fail.
    std::ofstream("theme_scene.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Testing::ReferencePicture::Expect(*picture, "theme_scene");

    const engine::Camera& camera = *root->MainCamera;
    auto* built = root->modelRoot->GetChild(0)->Find("CombinedMesh")->GetComponent<engine::MeshRenderer>();
    auto* outlined = root->modelRoot->GetChild(1)->Find("CombinedMesh")->GetComponent<engine::MeshRenderer>();
    const engine::Rect builtBox = ScreenBox(camera, *built);
    const engine::Rect outlinedBox = ScreenBox(camera, *outlined);
    // Both boxes must cover more than 400 pixels, such as 20 by 20. For a tiny box the share
    // limits below would fall towards zero and prove little.
    ASSERT_GT(builtBox.width * builtBox.height, 400.0f);
    ASSERT_GT(outlinedBox.width * outlinedBox.height, 400.0f);
    const engine::Color32 background = engine::Color32::From(root->backgroundMaterial()->color);
    const auto differs = [&](const engine::Color32& pixel) { return !gltest::PixelNear(pixel, background, 30); };
    // Bricks in their colours: strongly saturated pixels.
    const auto coloured = [](const engine::Color32& pixel) {
        // The spread between strongest and weakest channel: (200, 120, 90) gives 110 and counts,
        // an even grey gives 0.
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 60;
    };
    // The silhouette lightens the background evenly.
    const auto paler = [&](const engine::Color32& pixel) {
        // All three channels must rise by more than 20, so a colour that is brighter in one
        // channel alone does not count.
        return pixel.r > background.r + 20 && pixel.g > background.g + 20 && pixel.b > background.b + 20;
    };
    const float builtArea = builtBox.width * builtBox.height;
    const float outlinedArea = outlinedBox.width * outlinedBox.height;
    // The shares are low because a box around the bounds also takes in background. For 1000
    // pixels, more than 200 must differ and more than 50 must be coloured.
    EXPECT_GT(Count(*picture, builtBox, differs), builtArea / 5);
    EXPECT_GT(Count(*picture, builtBox, coloured), builtArea / 20);
    EXPECT_GT(Count(*picture, outlinedBox, paler), outlinedArea / 5);
    // Compares the two models with each other: with 400 coloured pixels in the built box, the
    // silhouette's box may hold at most 99.
    EXPECT_LT(Count(*picture, outlinedBox, coloured), Count(*picture, builtBox, coloured) / 4);
}

} // namespace
} // namespace Game::Testing
