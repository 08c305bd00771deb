/*
 * Draws canvas elements on a 128-pixel screen and checks the pixels, with y counted from the
 * bottom. Tests build elements with MakeRect or MakeImage(), call Frame() and sample points just
 * inside and outside the expected shapes. Sprites, textures and render targets are passed by
 * address and have to stay alive through each frame that shows them. Some tests change an element
 * and draw again, to compare the two pictures.
 */
#include "GlFixture.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/GUI.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace gltest {
namespace {

class UiTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The base SetUp() may have skipped the test; without this check the canvas would still be
        // made.
        if (IsSkipped()) return;
        canvas = MakeCanvas();
    }
    // Without a parent the image goes straight onto the canvas. The centre is measured from the
    // parent's lower-left corner: {20, 20} in a 40x40 parent is its middle.
    ui::Image* MakeImage(const std::string& name, const Vector2& center, const Vector2& size, const Color& color,
                         Transform* parent = nullptr) {
        auto* image = MakeRect(name, parent ? parent : canvas->transform(), center, size)
                          ->gameObject()
                          ->AddComponent<ui::Image>();
        image->color = color;
        return image;
    }
    // The margin of 40 keeps very faint edge pixels from counting as drawn.
    static bool Lit(const Color32& pixel) { return pixel.r > 40 || pixel.g > 40 || pixel.b > 40; }

    ui::Canvas* canvas = nullptr;
};

// The rect covers 24..44 on both axes, so 25 is just inside while 22 and 46 are just outside.
TEST_F(UiTest, ImageFillsItsRectOnly) {
    MakeImage("Green", {34, 34}, {20, 20}, Color::green());
    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(34, 34), {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(25, 25), {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(22, 34), {0, 0, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(34, 46), {0, 0, 0, 255}));
}

TEST_F(UiTest, TextGlyphLiesInsideItsRect) {
    auto* rect = MakeRect("Label", canvas->transform(), {64, 64}, {60, 50});
    auto* text = rect->gameObject()->AddComponent<ui::Text>();
    text->fontSize = 40;
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->SetText("W");
    auto shot = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < kScreen; ++y)
        for (int x = 0; x < kScreen; ++x) {
            // The 60x50 rect around (64, 64) spans x 34..94 and y 39..89.
            const bool in = x >= 34 && x < 94 && y >= 39 && y < 89;
            (in ? inside : outside) += Lit(shot->GetPixel32(x, y)) ? 1 : 0;
        }
    EXPECT_GT(inside, 150); // a 40-pixel W covers a good part of the box
    EXPECT_EQ(outside, 0);
    // Rich-text colour reaches the glyphs.
    text->SetText("<color=#FF0000>W</color>");
    shot = Frame();
    int red = 0;
    for (int y = 39; y < 89; ++y)
        for (int x = 34; x < 94; ++x) {
            const Color32 p = shot->GetPixel32(x, y);
            // Low green keeps leftover white glyph pixels out of the count.
            red += p.r > 200 && p.g < 30 ? 1 : 0;
        }
    EXPECT_GT(red, 50);
}

TEST_F(UiTest, FilledImagesShowTheirFilledPart) {
    // The bar spans x 14..114, so half of it ends at 64: x 30 is filled and 100 is not. The dial
    // spans x 34..94 and y 10..70 around (64, 40), and the four samples below take one point from
    // each quarter.
    ui::Image* bar = MakeImage("Bar", {64, 100}, {100, 20}, Color::white());
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    ui::Image* dial = MakeImage("Dial", {64, 40}, {60, 60}, Color::white());
    dial->type = ui::ImageType::Filled;
    dial->fillMethod = ui::FillMethod::Radial360;
    dial->SetFillAmount(0.25f); // from the bottom, clockwise: the lower-left quarter
    auto shot = Frame();
    EXPECT_TRUE(Lit(shot->GetPixel32(30, 100)));
    EXPECT_FALSE(Lit(shot->GetPixel32(100, 100)));
    EXPECT_TRUE(Lit(shot->GetPixel32(50, 25)));
    EXPECT_FALSE(Lit(shot->GetPixel32(80, 25)));
    EXPECT_FALSE(Lit(shot->GetPixel32(50, 55)));
    EXPECT_FALSE(Lit(shot->GetPixel32(80, 55)));
}

TEST_F(UiTest, SlicedImageKeepsItsBorderPixels) {
    // A 4x4 sprite: a one-pixel red border around a blue centre.
    Texture2D texture(4, 4);
    texture.filterMode = FilterMode::Point;
    texture.Fill(Color::red());
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) texture.SetPixel(x, y, Color::blue());
    texture.Apply();
    // The last argument gives a border of one pixel on each side. The panel covers 24..104;
    // stretching the sprite evenly would make each texel 20 pixels wide and leave x 26 red,
    // whereas slicing makes it blue.
    Sprite sprite(&texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f, Vector4(1.0f));
    ui::Image* panel = MakeImage("Panel", {64, 64}, {80, 80}, Color::white());
    panel->sprite = &sprite;
    panel->type = ui::ImageType::Sliced;
    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(24, 64), {255, 0, 0, 255})); // one-unit border stays thin
    EXPECT_TRUE(PixelNear(shot->GetPixel32(26, 64), {0, 0, 255, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(64, 64), {0, 0, 255, 255}));
}

TEST_F(UiTest, MaskClipsChildrenAndGroupAlphaFades) {
    ui::Image* window = MakeImage("Window", {40, 64}, {40, 40}, Color::blue());
    auto* mask = window->gameObject()->AddComponent<ui::Mask>();
    mask->showMaskGraphic = false;
    // Centred in the window but larger, it would reach y 14..114 unclipped. The window ends at y
    // 84, so the sample at y 90 lies inside the content and outside the mask.
    MakeImage("Content", {20, 20}, {100, 100}, Color::green(), window->transform());
    ui::Image* faded = MakeImage("Faded", {100, 64}, {20, 20}, Color::white());
    faded->gameObject()->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(40, 64), {0, 255, 0, 255})); // content inside the mask
    EXPECT_TRUE(PixelNear(shot->GetPixel32(40, 90), {0, 0, 0, 255}));   // content clipped
    // White at alpha 0.5 over black: 0.5 * 255 rounds to 128.
    EXPECT_TRUE(PixelNear(shot->GetPixel32(100, 64), {128, 128, 128, 255}));
}

TEST_F(UiTest, RawImageShowsARenderTexture) {
    RenderTexture target(32, 32);
    Camera* camera = MakeCamera("Camera", true, Color(1, 0, 0, 1));
    camera->targetTexture = &target;
    Material green("Unlit/Color");
    green.color = Color::green();
    MakeQuad("Quad", {0, 0, 0}, {1, 1}, &green);
    // The view covers 32..96 and shows the 32-pixel target at twice its size, so the green quad
    // lands on 48..80. The sample at 36 falls on the target's red background and the one at 10
    // outside the view.
    auto* raw = MakeRect("View", canvas->transform(), {64, 64}, {64, 64})->gameObject()->AddComponent<ui::RawImage>();
    raw->texture = &target;
    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(64, 64), {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(36, 36), {255, 0, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(10, 10), {0, 0, 0, 255}));
}

// Greetings in the seven languages of the game's tables, drawn in the same frames as a text of
// 300 distinct ideographs large enough to fill more than one page of the glyph atlas: every
// greeting keeps the pixels it had when drawn alone.
TEST_F(UiTest, TextInSevenLanguagesKeepsDrawingAfterTheGlyphAtlasFilledAPage) {
    const char* greetings[] = {"你好世界", "Halo dunia", "Hello", "こんにちは", "你好嗎", "안녕하세요", "Grüße"};
    int line = 0;
    for (const char* greeting : greetings) {
        // Seven lines of 16 pixels, centred from y 120 down to 24, so none overlap and all fit the
        // screen.
        auto* text = MakeRect("Greeting", canvas->transform(), {64, 120 - 16 * line++}, {128, 16})
                         ->gameObject()
                         ->AddComponent<ui::Text>();
        text->fontSize = 13;
        text->color = Color::white();
        text->SetText(greeting);
    }
    auto alone = Frame();

    std::string ideographs; // U+4E00 on, three bytes each in UTF-8
    // The first code point, 0x4E00, becomes the bytes E4 B8 80: the top 4 bits, then two groups of
    // 6.
    for (unsigned c = 0x4E00; c < 0x4E00 + 300; ++c)
        ideographs += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                       static_cast<char>(0x80 | (c & 0x3F))};
    auto* filler =
        MakeRect("Filler", canvas->transform(), {64, -2000}, {4000, 3000})->gameObject()->AddComponent<ui::Text>();
    // At 144 glyphs a page, 300 of them need a third page. The rect spans y -3500..-500, so the
    // filler uses the atlas without touching the visible picture.
    filler->fontSize = 80; // 12 glyphs a row, 12 rows a page
    filler->SetText(ideographs);
    // The filler's glyphs first come in during this frame; the next one is drawn with them already
    // there, and that is the one compared.
    Frame();
    auto after = Frame();
    const std::vector<std::uint8_t> png = after->EncodeToPNG();
    std::ofstream("seven_languages_after_full_atlas_page.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    int lit = 0, differing = 0;
    for (int y = 0; y < kScreen; ++y)
        for (int x = 0; x < kScreen; ++x) {
            lit += Lit(alone->GetPixel32(x, y));
            differing += !PixelNear(after->GetPixel32(x, y), alone->GetPixel32(x, y), 2);
        }
    // Guards the comparison: two blank pictures would also show no difference.
    EXPECT_GT(lit, 300);
    EXPECT_EQ(differing, 0);
}

// What an immediate GUI pass draws lands over the canvases, placed from the top left.
TEST_F(UiTest, ImmediateGuiPassDrawsOverTheFrameFromTheTopLeft) {
    MakeImage("Panel", {64, 64}, {128, 128}, Color::blue());
    Texture2D red(1, 1);
    red.SetPixel(0, 0, Color::red());
    red.Apply();
    auto* owner = GameObject::Create("Pointer")->AddComponent<MonoBehaviour>();
    // The pass captures the texture by reference, so the texture must outlive the frames in which
    // the pass runs.
    GUI::AddPass(owner, [&] { GUI::DrawTexture(Rect(10, 20, 30, 40), &red); });
    auto shot = Frame();
    // Top-left (10, 20) to (40, 60) is x 10..40, y 68..108 from the bottom.
    EXPECT_TRUE(PixelNear(shot->GetPixel32(25, 88), {255, 0, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(25, 60), {0, 0, 255, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(50, 88), {0, 0, 255, 255}));
    // A pass runs only while its owner is enabled, so the blue panel shows again.
    owner->SetEnabled(false);
    EXPECT_TRUE(PixelNear(Frame()->GetPixel32(25, 88), {0, 0, 255, 255}));
}

} // namespace
} // namespace gltest
