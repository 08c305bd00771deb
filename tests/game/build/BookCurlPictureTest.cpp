/*
 * Turns a page of the build HUD's book and compares screenshots from before, during and after the
 * turn within the page's screen rectangle. The checks count changed pixels against the page's area
 * instead of matching a stored picture, so they depend on how much the page covers and not on its
 * exact look.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/RectGeometry.h"
#include "game/build/BookFlipView.h"
#include "game/build/BuildHud.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildingUI.h"
#include "game/build/DrawingLogic.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Game::Testing {
namespace {

// The build HUD's book drawn through off-screen OpenGL while it turns a page.
class BookCurlPictureTest : public BuildFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        // A skip in SetUp keeps the test body from running, but TearDown still runs and clears the
        // backend.
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
    }
    void TearDown() override { engine::RenderSystem::SetBackend(nullptr); }
    std::unique_ptr<engine::Texture2D> Shot() {
        // Each shot advances the engine by one frame first, so the picture shows the current state
        // and the animation moves on a little.
        engine.Step();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    // Pixels of the page's screen rectangle that differ clearly between two pictures.
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b, const engine::Rect& area) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const auto p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
                // The differences of the three colour channels are added up and alpha is ignored:
                // 10 in each channel gives 30 and does not count, 11 in one of them does.
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++count;
            }
        return count;
    }
};

TEST_F(BookCurlPictureTest, ATurningPageCoversPartOfTheBookAndLiesFlatAgainAfter) {
    BuildSkins::RegisterTemplates();
    Start();
    BuildingUI* hud = BuildHud::AddTo(*stage);
    hud->Init();
    engine.StepSeconds(1.0); // the step's picture is drawn
    BookFlipView& pages = *hud->drawingLogic->bookPro;
    const engine::Rect area = engine::ui::RectGeometry::ScreenRect(*pages.page->GetComponent<engine::RectTransform>());
    // A page without a real area would make the pixel limits below meaningless.
    ASSERT_GT(area.width, 10.0f);
    // This must be taken before the flip starts, as both later pictures are measured against it.
    const auto before = Shot();
    hud->FlipBook();
    engine.StepSeconds(0.45);
    const auto turning = Shot();
    const std::vector<std::uint8_t> png = turning->EncodeToPNG();
    // The picture is written before the checks, so it is there to look at when one of them fails.
    std::ofstream("book_page_curl.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The limits scale with the page: at 200 x 300 pixels the turning page must change more than
    // 6000 and fewer than 54000, and once it lies flat fewer than 1200 may still differ.
    const int pagePixels = static_cast<int>(area.width * area.height);
    const int covered = Changed(*before, *turning, area);
    EXPECT_GT(covered, pagePixels / 10) << "the curled page is drawn over the book";
    EXPECT_LT(covered, pagePixels * 9 / 10) << "and leaves part of the picture below in view";
    engine.StepSeconds(1.0);
    EXPECT_LT(Changed(*before, *Shot(), area), pagePixels / 50) << "flat and clear again";
}

} // namespace
} // namespace Game::Testing
