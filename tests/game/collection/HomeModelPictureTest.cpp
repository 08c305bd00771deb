#include "tests/game/collection/CollectionFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/ScreenCapture.h"
#include "game/collection/CheckBoxUI.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/ui/OffscreenUI.h"

#include <fstream>

namespace Game::Testing {
namespace {

// The home scene with a half-built model drawn off-screen through OpenGL; the picture is left in
// the build folder as home_model.png. Skips where the machine has no EGL device.
class HomeModelPictureTest : public CollectionFixture {
protected:
    void SetUp() override {
        std::string error;
        if (!OffscreenUI::Start(&error)) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
    }
    void TearDown() override { OffscreenUI::Stop(); }
    struct Counts {
        int white = 0; // the outline
        int solid = 0; // neither the sky nor white
    };
    static Counts Count(const engine::Texture2D& picture, const engine::Color32& sky) {
        Counts counts;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const engine::Color32 pixel = picture.GetPixel32(x, y);
                if (gltest::PixelNear(pixel, {255, 255, 255, 255}, 2))
                    ++counts.white;
                else if (!gltest::PixelNear(pixel, sky, 12))
                    ++counts.solid;
            }
        return counts;
    }
    // Only the scene: the main screen's labels are white too, and the test's UI camera clears to black.
    void HideScreens() {
        Main()->gameObject()->SetActive(false);
        GameMain::Instance()->uiCamera->gameObject()->SetActive(false);
    }
    // Only the props over the sky, which the counts tell apart.
    static void HideGround() { engine::GameObject::Find("HomeSceneRoot/Ground/GroundLook")->SetActive(false); }
    static void Save(const engine::Texture2D& picture, const char* file) {
        const auto png = picture.EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

// The bags of the parts left rest on the ground as orange pouches (home_bags.png).
TEST_F(HomeModelPictureTest, RestingBagsAreDrawnAsPouches) {
    Build(0, kOtherSet);
    Data().SetCurSetID(kOtherSet);
    Arrive();
    Frames(5 * 60);
    HideScreens();
    HideGround();
    Frames(1);
    const auto withBags = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(withBags, nullptr);
    Save(*withBags, "home_bags.png");
    for (const auto& [index, bag] : Home().bagCache()) bag->SetActive(false);
    Frames(1);
    const auto without = engine::ScreenCapture::CaptureScreenshotAsTexture();
    int bagPixels = 0, orange = 0;
    for (int y = 0; y < withBags->height(); ++y)
        for (int x = 0; x < withBags->width(); ++x) {
            const engine::Color32 pixel = withBags->GetPixel32(x, y);
            if (gltest::PixelNear(pixel, without->GetPixel32(x, y), 6)) continue;
            ++bagPixels;
            if (pixel.r > pixel.b + 40) ++orange;
        }
    EXPECT_GT(bagPixels, 1500) << "three bags on the ground";
    EXPECT_GT(orange, bagPixels * 8 / 10) << "in the bag colour";
}

// The box check screen's own camera draws the set box into the screen's picture (check_box.png).
TEST_F(HomeModelPictureTest, TheBoxCheckScreenDrawsTheBoxIntoItsPicture) {
    Arrive();
    auto* check = dynamic_cast<UI::CheckBoxUI*>(ui.Open("CheckBoxUI", kSet));
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->stage);
    Frames(2);
    engine::RenderTexture* picture = check->stage->picture.get();
    engine::Texture2D read(picture->width(), picture->height());
    engine::RenderTexture::SetActive(picture);
    read.ReadPixels(
        engine::Rect(0.0f, 0.0f, static_cast<float>(picture->width()), static_cast<float>(picture->height())), 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    Save(read, "check_box.png");
    int drawn = 0;
    for (const engine::Color32& pixel : read.GetPixels32()) drawn += pixel.a > 0;
    EXPECT_GT(drawn, picture->width() * picture->height() / 10) << "the box fills its picture";
    EXPECT_LT(drawn, picture->width() * picture->height()) << "around it the picture stays clear";
}

TEST_F(HomeModelPictureTest, BuiltBricksAreDrawnSolidAndTheRestAsAWhiteOutline) {
    Build(1, kOtherSet);
    Data().SetCurSetID(kOtherSet);
    Arrive();
    Frames(2);
    HideScreens();
    HideGround();
    const engine::Color32 sky = engine::Color32::From(Home().MainCamera->backgroundColor);
    Frames(1);
    const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(picture, nullptr);
    const auto png = picture->EncodeToPNG();
    std::ofstream("home_model.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const Counts shown = Count(*picture, sky);
    EXPECT_GT(shown.solid, 2000) << "the built part";

    Home().unbuiltMesh()->GetComponent<engine::HighlightEffect>()->highlighted = false;
    Frames(1);
    const Counts plain = Count(*engine::ScreenCapture::CaptureScreenshotAsTexture(), sky);
    EXPECT_GT(shown.white - plain.white, 300) << "the outline of the parts left";
    EXPECT_NEAR(plain.solid, shown.solid, shown.solid / 10) << "the parts left are not drawn solid";
}

// The built part throws a soft shadow on the ground (home_shadow.png): with the quality's shadows
// switched off the same ground is lighter there, and the ground far in front of the model is not.
TEST_F(HomeModelPictureTest, TheBuiltPartThrowsASoftShadowOnTheGround) {
    Build(1, kOtherSet);
    Data().SetCurSetID(kOtherSet);
    Arrive();
    Frames(2);
    HideScreens();
    Frames(1);
    const auto shadowed = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shadowed, nullptr);
    Save(*shadowed, "home_shadow.png");
    engine::QualitySettings::current().shadows = engine::ShadowQuality::Disable;
    Frames(1);
    const auto plain = engine::ScreenCapture::CaptureScreenshotAsTexture();
    engine::QualitySettings::ResetToDefaults();
    Save(*plain, "home_no_shadow.png");
    int darker = 0, partly = 0, lighter = 0;
    for (int y = 0; y < shadowed->height(); ++y)
        for (int x = 0; x < shadowed->width(); ++x) {
            const engine::Color32 with = shadowed->GetPixel32(x, y), without = plain->GetPixel32(x, y);
            const int drop = (without.r + without.g + without.b) - (with.r + with.g + with.b);
            darker += drop > 60;
            partly += drop > 6 && drop <= 60;
            lighter += drop < -6;
        }
    EXPECT_GT(darker, 1000) << "the ground in the model's shadow";
    EXPECT_GT(partly, darker / 20) << "a soft edge around it";
    EXPECT_EQ(lighter, 0);
    for (int x = 0; x < shadowed->width(); ++x)
        EXPECT_TRUE(gltest::PixelNear(shadowed->GetPixel32(x, 2), plain->GetPixel32(x, 2), 2))
            << "the ground before the model at x " << x;
}

} // namespace
} // namespace Game::Testing
