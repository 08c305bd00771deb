#include "GlFixture.h"

#include <fstream>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"

namespace gltest {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

class CanvasModesTest : public GlFixture {
protected:
    static ui::Image* MakeImage(const std::string& name, Transform* parent, const Vector2& center, const Vector2& size,
                                const Color& color) {
        auto* image = MakeRect(name, parent, center, size)->gameObject()->AddComponent<ui::Image>();
        image->color = color;
        return image;
    }
    static bool Lit(const Color32& pixel) { return pixel.r > 40 || pixel.g > 40 || pixel.b > 40; }
    // Lit pixels inside and outside a box of the screen.
    static std::pair<int, int> LitInAndOut(const Texture2D& shot, const Rect& box) {
        int in = 0, out = 0;
        for (int y = 0; y < kScreen; ++y)
            for (int x = 0; x < kScreen; ++x)
                if (Lit(shot.GetPixel32(x, y))) (box.Contains(Vector2(x + 0.5f, y + 0.5f)) ? in : out) += 1;
        return {in, out};
    }
};

TEST_F(CanvasModesTest, TextMeshDrawsGlyphsAroundItsAnchorInTheWorld) {
    MakeCamera("Camera", true, Color(0, 0, 0, 1)); // 2 units across 128 pixels
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->text = "W";
    text->fontSize = 40;
    text->characterSize = 0.25f; // 40 pixels of font: one world unit, 64 screen pixels
    text->anchor = TextMeshAnchor::MiddleCenter;
    text->color = Color::red();
    auto shot = Frame();
    const auto [in, out] = LitInAndOut(*shot, Rect(32, 32, 64, 64));
    EXPECT_GT(in, 600); // a W covers a good part of its box
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(PixelNear(shot->GetPixel32(2, 2), kBlack));
    int red = 0;
    for (int x = 32; x < 96; ++x) red += shot->GetPixel32(x, 64).r > 200 && shot->GetPixel32(x, 64).g < 30 ? 1 : 0;
    EXPECT_GT(red, 8);

    // Anchored at its upper left: the glyphs move into the lower right quarter.
    text->anchor = TextMeshAnchor::UpperLeft;
    shot = Frame();
    const auto [quarter, elsewhere] = LitInAndOut(*shot, Rect(64, 0, 64, 64));
    EXPECT_GT(quarter, 600);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(CanvasModesTest, TiledImageRepeatsTheSpriteAtItsSize) {
    ui::Canvas* canvas = MakeCanvas();
    // A 4x4 sprite, left half red and right half blue, 10 canvas units wide at 40 pixels per unit.
    Texture2D texture(4, 4);
    texture.filterMode = FilterMode::Point;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, x < 2 ? Color::red() : Color::blue());
    texture.Apply();
    Sprite sprite(&texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 40.0f);
    ui::Image* image = MakeImage("Tiles", canvas->transform(), {20 + 22.5f, 64}, {45, 20}, Color::white());
    image->sprite = &sprite;
    image->type = ui::ImageType::Tiled;
    auto shot = Frame();
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_TRUE(PixelNear(shot->GetPixel32(20 + 10 * tile + 2, 64), kRed));
        EXPECT_TRUE(PixelNear(shot->GetPixel32(20 + 10 * tile + 7, 64), kBlue));
    }
    EXPECT_TRUE(PixelNear(shot->GetPixel32(62, 64), kRed)); // the cut last tile shows its red half
    EXPECT_TRUE(PixelNear(shot->GetPixel32(66, 64), kBlack));
}

TEST_F(CanvasModesTest, RotatedMasksClipExactlyAndSiblingsKeepTheirOwnShape) {
    ui::Canvas* canvas = MakeCanvas();
    struct Case {
        float x;
        Color color;
        Color32 expected;
    } cases[] = {{32, Color::green(), kGreen}, {96, Color::blue(), kBlue}};
    for (const auto& c : cases) {
        ui::Image* window = MakeImage("Window", canvas->transform(), {c.x, 64}, {30, 30}, Color::white());
        window->transform()->SetLocalEulerAngles({0, 0, 45});
        window->gameObject()->AddComponent<ui::Mask>()->showMaskGraphic = false;
        MakeImage("Content", window->transform(), {15, 15}, {60, 60}, c.color); // centred on the window
    }
    auto shot = Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const int x = static_cast<int>(c.x);
        // The diamond reaches 21 pixels from its centre along the axes, 10.6 along the diagonals.
        EXPECT_TRUE(PixelNear(shot->GetPixel32(x, 64), c.expected));
        EXPECT_TRUE(PixelNear(shot->GetPixel32(x + 17, 64), c.expected));
        EXPECT_TRUE(PixelNear(shot->GetPixel32(x, 64 - 17), c.expected));
        EXPECT_TRUE(PixelNear(shot->GetPixel32(x + 14, 64 + 14), kBlack)); // inside the mask's bounding box
        EXPECT_TRUE(PixelNear(shot->GetPixel32(x - 14, 64 - 14), kBlack));
    }
}

TEST_F(CanvasModesTest, CameraCanvasLiesAtItsPlaneDistanceInFrontOfItsCamera) {
    Camera* camera = MakeCamera("Camera", false, Color(0, 0, 0, 1)); // perspective, at z = -10
    Material red("Unlit/Color");
    red.color = Color::red();
    MakeQuad("Wall", {-3, 0, 0}, {4, 4}, &red); // left of the centre, 10 units away
    ui::Canvas* canvas = MakeCanvas();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    MakeImage("Backdrop", canvas->transform(), {64, 64}, {128, 128}, Color::white());

    canvas->planeDistance = 15; // behind the wall: the wall shows through
    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(30, 64), kRed));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(100, 64), kWhite));

    canvas->planeDistance = 5; // in front of the wall: it covers it
    shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(30, 64), kWhite));

    canvas->planeDistance = 15; // without its camera the canvas is an overlay again
    camera->SetEnabled(false);
    MakeCamera("Other", false, Color(0, 0, 0, 1));
    shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(30, 64), kWhite));
}

// An orthographic camera of size 5: ten world units span the 128 pixels of the screen.
TEST_F(CanvasModesTest, CameraCanvasMeasuresWorldOffsetsInCameraUnitsAndHitsWhereItDraws) {
    Camera* camera = MakeCamera("UICamera", true, Color(0, 0, 0, 1));
    camera->orthographicSize = 5.0f;
    ui::Canvas* canvas = MakeCanvas();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->SetScaleFactor(2.0f); // 64x64 canvas units
    ui::Image* icon = MakeImage("Icon", canvas->transform(), {32, 32}, {8, 8}, Color::green());
    ui::UISystem::UpdateLayout();
    EXPECT_NEAR(static_cast<RectTransform*>(canvas->transform())->rect().width, 64.0f, 1e-3f);

    // Two world units to the right of the centre: 25.6 pixels; the icon keeps 16 pixels.
    icon->transform()->SetPosition(icon->transform()->position() + Vector3(2.0f, 0.0f, 0.0f));
    const auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(64 + 25, 64), kGreen));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(64 + 25 + 6, 64 + 6), kGreen));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(64 + 25 + 10, 64), kBlack));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(64, 64), kBlack));
    EXPECT_EQ(ui::UISystem::Raycast(Vector2(64 + 25.6f, 64)), icon->gameObject());
    EXPECT_EQ(ui::UISystem::Raycast(Vector2(64, 64)), nullptr);
    const Rect area = ui::RectGeometry::ScreenRect(*icon->rectTransform());
    EXPECT_NEAR(area.center().x, 64 + 25.6f, 0.05f);
    EXPECT_NEAR(area.width, 16.0f, 0.05f);
}

TEST_F(CanvasModesTest, WorldCanvasIsDrawnByTheCamerasThatSeeItsLayer) {
    Camera* camera = MakeCamera("Camera", true, Color(0, 0, 0, 1));
    // A 100x100 canvas scaled to one world unit, with a green panel and a label.
    ui::Canvas* canvas = MakeCanvas();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    auto* root = static_cast<RectTransform*>(canvas->transform());
    root->SetSizeDelta({100, 100});
    root->SetLocalScale({0.01f, 0.01f, 0.01f});
    MakeImage("Panel", root, {50, 50}, {100, 100}, Color::green());
    auto* label = MakeRect("Label", root, {50, 50}, {100, 100})->gameObject()->AddComponent<ui::Text>();
    label->fontSize = 60;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->color = Color::blue();
    label->SetText("W");
    // An opaque quad in front of its right part.
    Material red("Unlit/Color");
    red.color = Color::red();
    MakeQuad("Cover", {0.75f, 0, -1}, {0.5f, 2}, &red);

    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(40, 40), kGreen)); // the panel's lower left
    EXPECT_TRUE(PixelNear(shot->GetPixel32(10, 10), kBlack)); // outside the canvas
    EXPECT_TRUE(PixelNear(shot->GetPixel32(110, 64), kRed));  // behind the cover
    int blue = 0;
    for (int y = 32; y < 96; ++y)
        for (int x = 32; x < 96; ++x) blue += shot->GetPixel32(x, y).b > 200 ? 1 : 0;
    EXPECT_GT(blue, 200); // the label, rasterised at its canvas size

    // Hit where it is drawn, through the main camera or the canvas's own world camera.
    camera->gameObject()->tag = "MainCamera";
    EXPECT_STREQ(ui::UISystem::Raycast(Vector2(40, 40))->name.c_str(), "Label");
    EXPECT_EQ(ui::UISystem::Raycast(Vector2(10, 10)), nullptr);
    camera->gameObject()->tag = "Untagged";
    EXPECT_EQ(ui::UISystem::Raycast(Vector2(40, 40)), nullptr);
    canvas->worldCamera = camera;
    EXPECT_NE(ui::UISystem::Raycast(Vector2(40, 40)), nullptr);

    canvas->gameObject()->layer = 8;
    camera->cullingMask = ~(1 << 8);
    shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(40, 40), kBlack));
}

// A mask on a world-space canvas seen by a perspective camera from the side clips its
// content to the mask's (foreshortened) shape, by stencil.
TEST_F(CanvasModesTest, MaskOnAWorldCanvasClipsItsContent) {
    Camera* camera = MakeCamera("Camera", false, Color(0, 0, 0, 1));
    camera->transform()->SetPosition({-1.5f, 0, -3});
    camera->transform()->LookAt({0, 0, 0});
    ui::Canvas* canvas = MakeCanvas();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    auto* root = static_cast<RectTransform*>(canvas->transform());
    root->SetSizeDelta({200, 200});
    root->SetLocalScale({0.01f, 0.01f, 0.01f}); // two units square, centred on the origin
    ui::Image* window = MakeImage("Window", root, {100, 100}, {100, 100}, Color::white());
    window->gameObject()->AddComponent<ui::Mask>()->showMaskGraphic = false;
    MakeImage("Content", window->transform(), {50, 50}, {300, 300}, Color::green());

    auto shot = Frame();
    std::ofstream out("world_canvas_mask.png", std::ios::binary);
    const std::vector<std::uint8_t> png = shot->EncodeToPNG();
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Where the mask's corners and the content's corners fall on the screen.
    const auto onScreen = [&](float x, float y) {
        const Vector3 p = camera->WorldToScreenPoint({x, y, 0});
        return shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(PixelNear(onScreen(0, 0), kGreen));
    EXPECT_TRUE(PixelNear(onScreen(0.45f, 0.45f), kGreen));
    EXPECT_TRUE(PixelNear(onScreen(-0.45f, -0.45f), kGreen));
    EXPECT_TRUE(PixelNear(onScreen(0.7f, 0), kBlack)); // content outside the mask
    EXPECT_TRUE(PixelNear(onScreen(0, -0.7f), kBlack));
    EXPECT_TRUE(PixelNear(onScreen(-0.7f, 0.7f), kBlack));
}

} // namespace
} // namespace gltest
