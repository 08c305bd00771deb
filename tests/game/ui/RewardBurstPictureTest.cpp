#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectGeometry.h"
#include "game/core/boot/GameMain.h"
#include "game/ui/RewardCollectUI.h"
#include "tests/game/ui/OffscreenUI.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

// The reward fly-in drawn off-screen through OpenGL with the boot's kind of UI camera
// (orthographic, size 5). Skips where the machine has no EGL device.
class RewardBurstPictureTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        std::string error;
        if (!Testing::OffscreenUI::Start(&error)) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
    }
    void TearDown() override { Testing::OffscreenUI::Stop(); }
    static bool Lit(const engine::Color32& pixel) { return pixel.r > 60 || pixel.g > 60 || pixel.b > 60; }
};

// The burst offsets are world units of the UI camera: the icons scatter over hundreds of
// screen pixels, not a few.
TEST_F(RewardBurstPictureTest, BurstSpreadsTheIconsAcrossTheScreen) {
    engine::Random::InitState(14);
    player->SetCurrency(CurrencyType::DIAMOND, 112, false);
    auto* window = static_cast<RewardCollectUI*>(ui.Open("RewardCollectUI"));
    ASSERT_NE(window, nullptr);
    window->AddReward(ItemType::DIAMOND, 12, nullptr, nullptr);
    Frames(7);
    ASSERT_EQ(window->flyingIcons.size(), 5u);
    Frames(27); // the last icon's 0.5 s burst has ended, the first has barely left its point

    const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(picture, nullptr);
    const auto png = picture->EncodeToPNG();
    std::ofstream("reward_burst.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    const engine::Vector2 origin =
        engine::ui::RectGeometry::ScreenCenter(*static_cast<engine::RectTransform*>(window->flyRoot.get()));
    std::vector<float> ys;
    for (const auto& icon : window->flyingIcons) {
        const auto* rect = static_cast<engine::RectTransform*>(icon->transform());
        const engine::Vector2 at = engine::ui::RectGeometry::ScreenCenter(*rect);
        ys.push_back(at.y);
        EXPECT_LE(std::abs(at.x - origin.x), 2.0f * 96.0f + 1.0f); // x offset within two world units
        EXPECT_LE(std::abs(at.y - origin.y), 2.0f * 96.0f + 1.0f);
        EXPECT_TRUE(Lit(picture->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y))))
            << "no icon drawn at " << at.x << ", " << at.y;
        EXPECT_NEAR(engine::ui::RectGeometry::ScreenRect(*rect).width, 45.0f, 1.0f); // 90 canvas pixels at half size
    }
    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
    EXPECT_GT(*high - *low, 96.0f); // more than one world unit between the lowest and the highest icon
}

} // namespace
} // namespace Game::UI
