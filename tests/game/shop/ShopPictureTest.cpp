/*
 * Draws the shop off-screen and checks the result as pixels, where the other shop tests look at
 * the state of the objects. The screen is captured once per tab, saved as a PNG and searched for
 * text in its own colour, and the diamond page is also compared with a reference picture. OpenGL
 * must be started before the window opens and is stopped after the test.
 */
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectGeometry.h"
#include "game/shop/ShopItemUI.h"
#include "game/shop/ShopUI.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/game/ui/OffscreenUI.h"
#include "tests/game/ui/ReferencePicture.h"

#include <fstream>

namespace Game::UI {
namespace {

// The shop drawn off-screen on a phone-sized screen, one picture per tab, left in the build
// folder as shop_diamonds.png and shop_energy.png. Skips where the machine has no EGL device.
class ShopPictureTest : public Testing::ShopFixture {
protected:
    // A machine without a device skips the test instead of failing it. GoogleTest still calls
    // TearDown after a skip in SetUp, so Stop also runs when Start failed.
    void SetUp() override {
        std::string error;
        if (!Testing::OffscreenUI::Start(&error)) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
    }
    void TearDown() override { Testing::OffscreenUI::Stop(); }

    // Steps two frames before the capture, so recent changes to the window are drawn. A failed
    // capture returns null and writes no file.
    std::unique_ptr<engine::Texture2D> Capture(const char* file) {
        Frames(2);
        auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!picture) return picture;
        const auto png = picture->EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return picture;
    }
    // Pixels of the text's own colour inside its screen rect: the glyphs drawn.
    static int InkIn(const engine::Texture2D& picture, const engine::ui::Text& text) {
        const engine::Rect area =
            engine::ui::RectGeometry::ScreenRect(*static_cast<engine::RectTransform*>(text.transform()));
        // A pixel counts when it is within 40 of this colour, which lets slightly blended glyph
        // edges count as well.
        const engine::Color32 ink = engine::Color32::From(text.color);
        int count = 0;
        // The edges of the rect are cut to whole pixels, and the far edge is left out.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                if (gltest::PixelNear(picture.GetPixel32(x, y), ink, 40)) ++count;
        return count;
    }
};

TEST_F(ShopPictureTest, BothTabsShowTheirCellsWithCataloguePrices) {
    auto* shop = dynamic_cast<ShopUI*>(ui.Open("ShopUI", static_cast<int>(ShopTab::Diamond)));
    ASSERT_NE(shop, nullptr);
    const auto diamonds = Capture("shop_diamonds.png");
    ASSERT_NE(diamonds, nullptr);
    Testing::ReferencePicture::Expect(*diamonds, "shop");
    for (const auto& cell : shop->diamondItemList) {
        EXPECT_EQ(cell->itemPriceText->text().front(), '$'); // from the catalogue
        // Correct text in the object does not prove it was drawn; more than 20 matching pixels do.
        EXPECT_GT(InkIn(*diamonds, *cell->itemPriceText), 20) << cell->itemPriceText->text();
        EXPECT_GT(InkIn(*diamonds, *cell->itemNumText), 20) << cell->itemNumText->text();
    }
    // With the free refill used up, the energy cell shows a price, 10, instead of the free label.
    power->MarkFreePowerTaken();
    shop->SetShopUiShowInfo(ShopTab::Power);
    shop->RefreshPowerItems();
    const auto energy = Capture("shop_energy.png");
    ASSERT_NE(energy, nullptr);
    const ShopItemUI& refill = *shop->powerItemList.at(0);
    EXPECT_EQ(refill.itemPriceText->text(), "10");
    EXPECT_GT(InkIn(*energy, *refill.itemPriceText), 10);
    EXPECT_FALSE(shop->diamondItemList[0]->gameObject()->activeInHierarchy()); // the diamond page is hidden
}

} // namespace
} // namespace Game::UI
