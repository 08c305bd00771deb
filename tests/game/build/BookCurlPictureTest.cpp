#include "tests/game/build/GlBuildFixture.h"

#include "engine/core/RectTransform.h"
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

using BookCurlPictureTest = GlBuildFixture;

// The build HUD's book drawn while it turns a page.
TEST_F(BookCurlPictureTest, ATurningPageCoversPartOfTheBookAndLiesFlatAgainAfter) {
    BuildSkins::RegisterTemplates();
    Start();
    BuildingUI* hud = BuildHud::AddTo(*stage);
    hud->Init();
    engine.StepSeconds(1.0); // the step's picture is drawn
    BookFlipView& pages = *hud->drawingLogic->bookPro;
    const engine::Rect area = engine::ui::RectGeometry::ScreenRect(*pages.page->GetComponent<engine::RectTransform>());
    ASSERT_GT(area.width, 10.0f);
    const auto before = Shot();
    hud->FlipBook();
    engine.StepSeconds(0.45);
    const auto turning = Shot();
    const std::vector<std::uint8_t> png = turning->EncodeToPNG();
    std::ofstream("book_page_curl.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const int pagePixels = static_cast<int>(area.width * area.height);
    const int covered = DifferingPixels(*before, *turning, area);
    EXPECT_GT(covered, pagePixels / 10) << "the curled page is drawn over the book";
    EXPECT_LT(covered, pagePixels * 9 / 10) << "and leaves part of the picture below in view";
    engine.StepSeconds(1.0);
    EXPECT_LT(DifferingPixels(*before, *Shot(), area), pagePixels / 50) << "flat and clear again";
}

} // namespace
} // namespace Game::Testing
