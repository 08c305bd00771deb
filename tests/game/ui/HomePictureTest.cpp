/*
 * Checks the drawn home screen in two ways: as a whole against the reference picture "home", and
 * widget by widget, by counting pixels of an expected colour inside the widget's screen rect.
 * SetUp starts off-screen drawing before the test enters the home scene, and TearDown stops it.
 * The module and the currency are set before that entry, so the main window opens with them.
 */
#include <fstream>

#include "engine/core/LayerMask.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectGeometry.h"
#include "game/core/boot/GameMain.h"
#include "game/save/PowerInfo.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/ui/HomeFixture.h"
#include "tests/game/ui/OffscreenUI.h"
#include "tests/game/ui/ReferencePicture.h"

namespace Game::UI {
namespace {

// The main screen drawn off-screen through OpenGL on a phone-sized screen, as the game's
// screenshot shows it; the picture is left in the build folder as home.png. Skips where
// the machine has no EGL device.
class HomePictureTest : public Testing::HomeFixture {
protected:
    void SetUp() override {
        std::string error;
        if (!Testing::OffscreenUI::Start(&error)) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
    }
    // GoogleTest runs TearDown after a skip in SetUp too, so Stop is also called when Start has
    // failed.
    void TearDown() override { Testing::OffscreenUI::Stop(); }
    // Pixels inside the widget's screen rect that are near `colour`.
    static int PixelsNear(const engine::Texture2D& picture, const engine::Component& widget,
                          const engine::Color32& colour, int tolerance) {
        const engine::Rect area =
            engine::ui::RectGeometry::ScreenRect(*static_cast<engine::RectTransform*>(widget.transform()));
        int count = 0;
        // The casts cut fractions off and the upper bounds are exclusive: a rect from 10.6 to 20.4
        // covers the columns 10 to 19.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                if (gltest::PixelNear(picture.GetPixel32(x, y), colour, tolerance)) ++count;
        return count;
    }
};

TEST_F(HomePictureTest, TheStartButtonAndTheCountersAreDrawn) {
    player->OpenModule(ModuleId::Power);
    player->SetCurrency(CurrencyType::DIAMOND, 1234, false);
    EnterHome(1);
    MainUI* main = Main();
    ASSERT_NE(main, nullptr);
    Frames(2);
    const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(picture, nullptr);
    const auto png = picture->EncodeToPNG();
    std::ofstream("home.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Compared after the file is written, so home.png is there to look at when the comparison
    // fails.
    Testing::ReferencePicture::Expect(*picture, "home");

    const engine::Color32 white{255, 255, 255, 255};
    const auto* face = main->startBtn->gameObject()->GetComponent<engine::ui::Image>();
    const engine::Rect start =
        engine::ui::RectGeometry::ScreenRect(*static_cast<engine::RectTransform*>(face->transform()));
    EXPECT_GT(start.width, 200.0f); // about half the screen's width
    // Over half the button must show its face colour within 8; a button of 500 by 200 needs more
    // than 50000 such pixels.
    EXPECT_GT(PixelsNear(*picture, *face, engine::Color32::From(face->color), 8), start.width * start.height / 2);
    // The wider tolerance of 40 also takes in the softened edges of the letters.
    EXPECT_GT(PixelsNear(*picture, *face, white, 40), 50); // its label
    EXPECT_EQ(main->diamondTxt->text(), "1234");
    EXPECT_GT(PixelsNear(*picture, *main->diamondTxt, white, 40), 50);
    EXPECT_GT(PixelsNear(*picture, *main->powerInfo->powerHaveTxt, white, 40), 50);
}

} // namespace
} // namespace Game::UI
