/*
 * Draws the loading scene and a one-button dialog at two screen sizes and checks colours and
 * positions in the resulting pixels. A test builds its scene or window, steps the harness once,
 * takes the picture from Frame and compares it with the rects that RectGeometry gives for the
 * widgets. Rects and pixels are used in the same coordinates, so a widget's rect directly gives
 * the pixels to look up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "game/core/boot/GameScenes.h"
#include "game/core/window/UIMgr.h"
#include "game/ui/LoadingUI.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/LoaderModules.h"

namespace Game::UI {
namespace {

struct ScreenSize {
    int width;
    int height;
};

// Windows drawn off-screen through OpenGL at a phone-sized and a landscape screen, as
// the app's screenshot shows them. Skips where the machine has no EGL device.
class LoadingScreenPictureTest : public gltest::GlFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The size is set here, before the test body builds a window, so the layout is made for it. A
    // skip inside the base's SetUp returns only from that function, so the line after it still
    // runs.
    void SetUp() override {
        GlFixture::SetUp();
        engine::Screen::SetResolution(GetParam().width, GetParam().height, false);
    }

    static engine::Color32 Pixel(const engine::Texture2D& picture, const engine::Vector2& point) {
        return picture.GetPixel32(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // All three channels must pass the limit, so white text counts while a strong colour such as
    // (255, 255, 100) does not.
    static bool Bright(const engine::Color32& pixel) { return pixel.r > 180 && pixel.g > 180 && pixel.b > 180; }
    // Bright pixels inside and outside `area` (whole screen pixels).
    static std::pair<int, int> BrightInsideAndOutside(const engine::Texture2D& picture, const engine::Rect& area) {
        int inside = 0, outside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (!Bright(picture.GetPixel32(x, y))) continue;
                // Floor and ceil widen the area to whole pixels, so soft letter edges on its
                // border count as inside: 10.4 to 20.2 takes in the columns 10 to 20.
                const bool in = x >= std::floor(area.x) && x < std::ceil(area.xMax()) && y >= std::floor(area.y) &&
                                y < std::ceil(area.yMax());
                // The conditional yields the variable itself, so the increment raises the chosen
                // counter.
                ++(in ? inside : outside);
            }
        return {inside, outside};
    }
    // A member of the derived class, so it is built after the GL fixture and destroyed before it.
    Game::Testing::LoaderModules loaders;

    static bool OnScreen(const engine::Rect& area, const engine::Texture2D& picture) {
        return area.x >= 0 && area.y >= 0 && area.xMax() <= static_cast<float>(picture.width()) &&
               area.yMax() <= static_cast<float>(picture.height());
    }
};

TEST_P(LoadingScreenPictureTest, LoadingSceneShowsItsBackgroundAndTextOnScreen) {
    GameScenes::RegisterAll();
    engine::SceneManager::LoadSceneAsync("LoadingScene");
    harness.Step();
    // Checked before the search below, so a load that is not finished after one step fails here
    // and not as a missing window.
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "LoadingScene");
    auto* screen = engine::FindObjectOfType<LoadingUI>();
    ASSERT_NE(screen, nullptr);
    auto* label = screen->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);

    const auto picture = Frame();
    const auto background = engine::Color32::From(screen->GetComponent<engine::ui::Image>()->color);
    const float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
    // Two opposite corners and the centre show that the background fills the screen. At 540 by 960
    // they are (1, 1), (538, 958) and (270, 480). The text therefore has to leave the centre free.
    for (const engine::Vector2 point :
         {engine::Vector2(1, 1), engine::Vector2(w - 2, h - 2), engine::Vector2(w / 2, h / 2)})
        EXPECT_TRUE(gltest::PixelNear(Pixel(*picture, point), background)) << "at " << point.x << ", " << point.y;

    const engine::Rect textArea = engine::ui::RectGeometry::ScreenRect(*label->rectTransform());
    EXPECT_TRUE(OnScreen(textArea, *picture));
    const auto [inside, outside] = BrightInsideAndOutside(*picture, textArea);
    EXPECT_GT(inside, 50) << "text pixels of \"" << label->text() << "\"";
    // Zero outside means that the letters do not spill out of their rect, and also that neither
    // the background nor anything else on the screen is bright.
    EXPECT_EQ(outside, 0);
}

TEST_P(LoadingScreenPictureTest, OpenedDialogShowsItsPanelAndTextOnScreen) {
    // Registered before the manager opens the dialog by name, since its frame comes from these
    // templates.
    GameScenes::RegisterWindowFrameTemplates();
    UIMgr manager;
    manager.Open("GameHintOneBtnUI", std::string("Network failed"));
    harness.Step();
    const engine::GameObject* panel = engine::GameObject::Find("GameHintOneBtnUI(Clone)/Panel");
    ASSERT_NE(panel, nullptr);

    const auto picture = Frame();
    const engine::Rect panelArea = engine::ui::RectGeometry::ScreenRect(*panel->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(OnScreen(panelArea, *picture));
    // A panel narrower than the screen leaves room at the side for the backdrop, which is sampled
    // at (1, 1) below.
    EXPECT_LT(panelArea.width, static_cast<float>(picture->width()));
    // Inside its rim at the middle of its left side (the skin rounds the corners).
    EXPECT_TRUE(gltest::PixelNear(Pixel(*picture, {panelArea.x + 8, panelArea.y + panelArea.height / 2}),
                                  engine::Color32::From(panel->GetComponent<engine::ui::Image>()->color)));
    // The dimmed backdrop around the panel.
    const engine::Color32 backdrop = Pixel(*picture, {1, 1});
    // The picture is opaque even where the backdrop only dims, so the shade has to show in the
    // colour: red under 20 is nearly black.
    EXPECT_EQ(backdrop.a, 255);
    EXPECT_LT(backdrop.r, 20);
    const auto* text =
        engine::GameObject::Find("GameHintOneBtnUI(Clone)/Panel/TipsText")->GetComponent<engine::ui::Text>();
    const engine::Rect textArea = engine::ui::RectGeometry::ScreenRect(*text->rectTransform());
    const engine::Vector2 centre = textArea.center();
    // Counts along a single pixel row through the middle of the text. The letters are dark here,
    // unlike on the loading screen, so red below 120 marks them and the panel must be lighter than
    // that.
    int dark = 0;
    for (int x = static_cast<int>(textArea.x); x < static_cast<int>(textArea.xMax()); ++x)
        if (picture->GetPixel32(x, static_cast<int>(centre.y)).r < 120) ++dark;
    EXPECT_GT(dark, 10) << "text pixels across the middle of \"" << text->text() << "\"";
}

// Runs both tests at a portrait and a landscape size. The lambda gives the runs names such as
// 540x960; GoogleTest wants these unique and made of letters, digits and underscores, so the sizes
// are joined by an x.
INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreenPictureTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace Game::UI
