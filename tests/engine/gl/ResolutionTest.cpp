#include "GlFixture.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace gltest {
namespace {

class ResolutionTest : public GlFixture {};

// Lowering the screen resolution (as the frame-rate guard does, by 3/4) draws the next frame
// at the new size: the scene keeps its framing and a scaled canvas keeps its layout.
TEST_F(ResolutionTest, FrameAndScaledCanvasFollowAResolutionChange) {
    Camera* camera = MakeCamera("Camera", true, Color::black());
    Material blue("Unlit/Color");
    blue.color = Color::blue();
    MakeQuad("Quad", {0, 0, 0}, {1, 1}, &blue); // the middle half of the view
    ui::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {128, 128};
    auto* image = MakeRect("Bar", canvas->transform(), {64, 16}, {128, 16})->gameObject()->AddComponent<ui::Image>();
    image->color = Color::green();
    (void)camera;

    struct Case {
        int size;
    } cases[] = {{128}, {96}, {72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Screen::SetResolution(c.size, c.size, true);
        auto shot = Frame();
        ASSERT_EQ(shot->width(), c.size);
        ASSERT_EQ(shot->height(), c.size);
        const auto at = [&](float fx, float fy) {
            return shot->GetPixel32(static_cast<int>(fx * c.size), static_cast<int>(fy * c.size));
        };
        EXPECT_TRUE(PixelNear(at(0.5f, 0.5f), {0, 0, 255, 255}));
        EXPECT_TRUE(PixelNear(at(0.3f, 0.5f), {0, 0, 255, 255}));
        EXPECT_TRUE(PixelNear(at(0.2f, 0.5f), {0, 0, 0, 255}));
        EXPECT_TRUE(PixelNear(at(0.05f, 0.12f), {0, 255, 0, 255})); // the bar across the bottom
        EXPECT_TRUE(PixelNear(at(0.95f, 0.12f), {0, 255, 0, 255}));
        EXPECT_TRUE(PixelNear(at(0.5f, 0.2f), {0, 0, 0, 255}));
    }
}

} // namespace
} // namespace gltest
