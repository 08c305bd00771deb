/*
 * Renders small scenes through a real off-screen OpenGL backend and checks single pixels or pixel
 * counts of the captured screen. SetUp installs the backend, the helpers build canvases and rects
 * in screen pixels, and Frame steps the engine before it captures, so a change shows up in the
 * next Frame call. The pictures are also saved as PNG files for viewing, while the checks read the
 * captured texture directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/ui/MaskParticle.h"
#include "game/ui/OutlineEx.h"

namespace Game::UI {
namespace {

// Outlined text and a blurred screen capture drawn off-screen through OpenGL on a 256x128
// screen. Skips where the machine has no EGL device.
class WidgetsPictureTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp, so no backend is installed and the test body does not run.
    // GoogleTest still calls TearDown, which then sets a null backend over none.
    void SetUp() override {
        engine::Screen::SetResolution(256, 128, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
    }
    // Drops the backend while the harness is still alive, because the fixture's members are
    // destroyed after TearDown.
    void TearDown() override { engine::RenderSystem::SetBackend(nullptr); }

    // A higher sorting order is drawn later, so a canvas with 5 lies over one with 0.
    engine::ui::Canvas* MakeCanvas(int sortingOrder) {
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::ui::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    // Both anchors sit in the parent's lower left corner, so with the default middle pivot the
    // position is the rect's centre and the size delta its full size. Centre (192, 64) with size
    // (128, 128) covers x from 128 to 256 on the 256 x 128 screen.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                           engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta(size);
        return rect;
    }
    std::unique_ptr<engine::Texture2D> Frame(int frames = 1) {
        harness.Step(frames);
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    static void Save(const engine::Texture2D& picture, const char* name) {
        const auto png = picture.EncodeToPNG();
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Pixels of the area that are dark (outline) and that are bright red (background).
    static int Count(const engine::Texture2D& picture, int x0, int y0, int x1, int y1, bool dark) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // A pixel is dark when all three channels are below 60. The upper bounds x1 and y1
                // are not included, so 0, 0, 256, 128 covers the whole screen.
                const engine::Color32 p = picture.GetPixel32(x, y);
                count += dark ? (p.r < 60 && p.g < 60 && p.b < 60) : 0;
            }
        return count;
    }

    engine::testing::TestEngine harness;
};

TEST_F(WidgetsPictureTest, OutlinedLabelHasADarkRingAndAShadowBelow) {
    engine::ui::Canvas* canvas = MakeCanvas(0);
    auto* back =
        MakeRect("Back", canvas->transform(), {128, 64}, {256, 128})->gameObject()->AddComponent<engine::ui::Image>();
    back->color = engine::Color(1, 0, 0, 1);
    auto* label =
        MakeRect("Label", canvas->transform(), {128, 64}, {200, 100})->gameObject()->AddComponent<engine::ui::Text>();
    label->fontSize = 50;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->SetText("HI");
    // A baseline without the outline. Glyph edges blend white into red, which keeps the red
    // channel high, so smoothing alone cannot produce a dark pixel.
    const auto plain = Frame();
    EXPECT_EQ(Count(*plain, 0, 0, 256, 128, true), 0); // white on red: nothing dark
    auto* outline = label->gameObject()->AddComponent<OutlineEx>();
    outline->OutlineWidth = 3.0f;
    outline->ShadowOffset = {0.0f, 0.0f};
    const auto ringed = Frame(2);
    Save(*ringed, "outlined_label.png");
    const int ring = Count(*ringed, 0, 0, 256, 128, true);
    EXPECT_GT(ring, 150);
    // The glyphs themselves stay white: the middle of the H's left stem.
    int white = 0;
    // Looks at the middle of the screen, where the label is centred. The red background fails on
    // green and blue, so white pixels can only come from the glyphs.
    for (int y = 50; y < 78; ++y)
        for (int x = 80; x < 176; ++x) {
            const engine::Color32 p = ringed->GetPixel32(x, y);
            white += p.r > 230 && p.g > 230 && p.b > 230;
        }
    EXPECT_GT(white, 100);
    // A shadow 6 units down (at 50 points) adds dark pixels below the letters.
    outline->ShadowOffset = {0.0f, -6.0f};
    // Has the text's mesh rebuilt in the next frame, so that the new shadow offset gets into its
    // vertices.
    label->SetVerticesDirty();
    const auto shadowed = Frame();
    Save(*shadowed, "outlined_label_shadow.png");
    EXPECT_GT(Count(*shadowed, 0, 0, 256, 128, true), ring + 60);
}

TEST_F(WidgetsPictureTest, ScreenBlurShowsTheCapturedScreenBlurred) {
    engine::ui::Canvas* scene = MakeCanvas(0);
    auto* white =
        MakeRect("White", scene->transform(), {64, 64}, {128, 128})->gameObject()->AddComponent<engine::ui::Image>();
    white->color = engine::Color::white();
    auto* black =
        MakeRect("Black", scene->transform(), {192, 64}, {128, 128})->gameObject()->AddComponent<engine::ui::Image>();
    black->color = engine::Color::black();
    // The two halves meet at x = 128. Before the blur, pixels 126 and 130 on either side are pure
    // white and pure black, which makes the later softening measurable.
    const auto sharp = Frame();
    EXPECT_GT(sharp->GetPixel32(126, 64).r, 250);
    EXPECT_LT(sharp->GetPixel32(130, 64).r, 5);

    engine::ui::Canvas* window = MakeCanvas(5);
    UIScreenBlur* blur = UIScreenBlur::AddTo(*window->gameObject());
    blur->isBlur = true;
    // Set through a reference from the callback, which has to fire within the ten frames stepped
    // below (1 + 1 + 8).
    bool finished = false;
    blur->onBlurFinished = [&] { finished = true; };
    white->color = engine::Color(0, 0, 1, 1); // changed after the capture: the blur still shows white
    // The capture is taken in this step, with the left half already blue, so blue is what the
    // blurred picture must show.
    harness.Step(1);
    ASSERT_TRUE(blur->capturedTexture());
    harness.Step(1);
    // Turned green once the capture exists: any green in the result would mean that the live scene
    // shows through or was captured again.
    white->color = engine::Color(0, 1, 0, 1);
    const auto blurred = Frame(8);
    Save(*blurred, "screen_blur.png");
    EXPECT_TRUE(finished);
    // Both pixels lie next to the edge at 128. Blue has to drop below 245 on the left and rise
    // above 10 on the right, so the blur must spread to both sides.
    const engine::Color32 left = blurred->GetPixel32(126, 64), right = blurred->GetPixel32(129, 64);
    EXPECT_LT(left.b, 245); // the edge between the captured blue and black is soft
    EXPECT_GT(right.b, 10);
    EXPECT_GT(blurred->GetPixel32(20, 64).b, 240); // far from the edge: the captured blue
    EXPECT_LT(blurred->GetPixel32(20, 64).g, 10);  // not the green drawn after the capture
}

// A large spark under a MaskParticle shows only inside the mask's rectangle, and follows the
// rectangle when it moves. The camera shows 4 x 2 units, 64 pixels a unit.
TEST_F(WidgetsPictureTest, MaskedParticleIsClippedByItsMaskRectangle) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the height is 1 unit, so 128 pixels cover 2 units, which gives 64 pixels a unit and a
    // width of 256 / 64 = 4 units.
    camera->orthographicSize = 1.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0, 0, 0, 1);
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    // Inactive until the mask and the material are in place, so that MaskParticle finds both when
    // it starts.
    effect->SetActive(false);
    // Centred on the origin, the mask covers x from -0.5 to 0.5 and y from -0.25 to 0.25.
    engine::RectTransform* mask = MakeRect("Mask", effect->transform(), {0, 0}, {1.0f, 0.5f});
    engine::Material sparkMaterial("Particles/Additive");
    // One white pixel makes the spark a plain bright square with no soft border, so a dark pixel
    // inside its area can be put down to the mask.
    engine::Texture2D white(1, 1);
    white.SetPixel(0, 0, engine::Color::white());
    white.Apply();
    sparkMaterial.SetMainTexture(&white);
    auto* spark = engine::GameObject::Create("Spark", effect->transform())->AddComponent<engine::ParticleSystem>();
    // With no emission over time, no speed and a point shape, the one particle emitted by hand
    // stays at the origin. At size 1.8 it reaches 0.9 to each side, well past the mask.
    spark->rateOverTime = 0.0f;
    spark->startSpeed = 0.0f;
    spark->startSize = 1.8f;
    spark->shape = engine::ParticleSystemShapeType::Point;
    spark->SetSharedMaterial(&sparkMaterial);
    // Placed on the parent of the spark, because MaskParticle treats the renderers below its own
    // object and leaves that object out.
    effect->AddComponent<MaskParticle>()->maskRectTr = mask;
    effect->SetActive(true);
    spark->Emit(1);

    // Maps world units to pixels around the screen centre (128, 64). The cast cuts towards zero:
    // (-0.45, 0.2) gives -28.8 and 12.8, so pixel (100, 76).
    const auto at = [](float x, float y) { return engine::Vector2Int(128 + int(x * 64), 64 + int(y * 64)); };
    const auto lit = [&](const engine::Texture2D& picture, float x, float y) {
        const engine::Vector2Int p = at(x, y);
        return picture.GetPixel32(p.x, p.y).r > 200;
    };
    const auto clipped = Frame();
    Save(*clipped, "masked_particle.png");
    EXPECT_EQ(sparkMaterial.shader, "Custom/MaskAdditive");
    EXPECT_TRUE(lit(*clipped, 0.0f, 0.0f));
    EXPECT_TRUE(lit(*clipped, -0.45f, 0.2f));
    EXPECT_FALSE(lit(*clipped, 0.0f, 0.35f)); // above the mask, inside the spark
    EXPECT_FALSE(lit(*clipped, 0.6f, 0.0f));  // right of it

    // The mask now covers x from -0.2 to 0.8 and y from 0.05 to 0.55. The point (0.6, 0.5) comes
    // inside, while x = -0.45, lit before, falls outside.
    mask->SetAnchoredPosition({0.3f, 0.3f});
    const auto moved = Frame();
    Save(*moved, "masked_particle_moved.png");
    EXPECT_TRUE(lit(*moved, 0.6f, 0.5f));
    EXPECT_FALSE(lit(*moved, -0.45f, 0.0f));
}

} // namespace
} // namespace Game::UI
