/*
 * Checks how materials and screen capture affect UI drawing, by reading pixels of a 128-pixel
 * screen. Each test puts one image on the canvas made in SetUp(), draws, changes the material or
 * captures the screen, and compares. Materials and textures are locals referred to by address, so
 * they outlive the frames that use them.
 */
#include "GlFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace gltest {
namespace {

class UiMaterialTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip in the base SetUp() returns from that function alone, so this one has to stop by
        // itself before it makes a canvas.
        if (IsSkipped()) return;
        canvas = MakeCanvas();
    }
    ui::Canvas* canvas = nullptr;
};

TEST_F(UiMaterialTest, GrayMaterialDrawsTheLuminanceAndWithoutItTheColour) {
    auto* image = MakeRect("Red", canvas->transform(), {64, 64}, {40, 40})->gameObject()->AddComponent<ui::Image>();
    image->color = Color(1, 0, 0, 1);
    Material gray(Shader::kUiGray);
    image->material = &gray;
    // Red weighs 0.299 in the usual luma formula, and 0.299 * 255 is 76.
    EXPECT_TRUE(PixelNear(Frame()->GetPixel32(64, 64), {76, 76, 76, 255}));
    image->material = nullptr;
    EXPECT_TRUE(PixelNear(Frame()->GetPixel32(64, 64), {255, 0, 0, 255}));
    // A shader the engine lacks draws with the default material.
    image->material = &gray;
    Shader::SetRemoved(Shader::kUiGray, true);
    EXPECT_TRUE(PixelNear(Frame()->GetPixel32(64, 64), {255, 0, 0, 255}));
}

TEST_F(UiMaterialTest, BlurMaterialSoftensAHardEdge) {
    // Drawn at 64 pixels, one per texel, from x 32 to 96, so the edge between texels 31 and 32
    // falls at screen x 64. The samples at 62 and 66 lie close to it on either side; 50 is 14
    // pixels away, beyond the radius of 6.
    Texture2D halves(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) halves.SetPixel(x, y, x < 32 ? Color::white() : Color::black());
    halves.Apply();
    auto* raw = MakeRect("Raw", canvas->transform(), {64, 64}, {64, 64})->gameObject()->AddComponent<ui::RawImage>();
    raw->texture = &halves;
    auto sharp = Frame();
    EXPECT_GT(sharp->GetPixel32(62, 64).r, 250);
    EXPECT_LT(sharp->GetPixel32(66, 64).r, 5);
    Material blur(Shader::kUiBlur);
    blur.SetFloat("_BlurRadius", 6.0f);
    raw->material = &blur;
    auto soft = Frame();
    EXPECT_LT(soft->GetPixel32(62, 64).r, 240);
    EXPECT_GT(soft->GetPixel32(66, 64).r, 15);
    EXPECT_GT(soft->GetPixel32(50, 64).r, 250); // far from the edge nothing changes
}

TEST_F(UiMaterialTest, TheScreenIsCapturedIntoARenderTextureStretchedToItsSize) {
    auto* image = MakeRect("Left", canvas->transform(), {32, 64}, {64, 128})->gameObject()->AddComponent<ui::Image>();
    image->color = Color(1, 0, 0, 1);
    // There must be a drawn frame before the capture. Halving 128 to 64 puts the red at x 0..32,
    // so probe x 10 stands for screen x 20 and 54 for 108.
    Frame();
    RenderTexture half(64, 64, 0);
    ScreenCapture::CaptureScreenshotIntoRenderTexture(half);
    Texture2D probe(64, 64);
    RenderTexture::SetActive(&half);
    probe.ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(PixelNear(probe.GetPixel32(10, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(PixelNear(probe.GetPixel32(54, 32), {0, 0, 0, 255}));
}

} // namespace
} // namespace gltest
