/*
 * Asks a screen probe what lies on top at a pixel, both for the pointer and for the drawn picture,
 * and checks that simulated taps and presses agree with it. Tests build windows, panels, cameras
 * and cubes with the fixture's helpers, step the harness so that layout and transforms are up to
 * date, and then query the probe. A PlayThrough uses the same probe, steps the engine through a
 * callback and hands the reason for a refused action to the report list. Pixel coordinates start
 * at the lower left.
 */
#include "engine/testing/ScreenProbe.h"
#include "engine/testing/PlayThrough.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace probetest {
namespace {

using namespace engine;
using engine::testing::PlayThrough;
using engine::testing::ScreenProbe;

// A 200x200 screen on the null renderer, probed through off-screen OpenGL; skipped without EGL.
class ScreenProbeTest : public ::testing::Test {
protected:
    static constexpr int kScreen = 200;

    void SetUp() override {
        Screen::SetResolution(kScreen, kScreen, false);
        std::string error;
        probe = ScreenProbe::Create(&error);
        // Skipping in SetUp keeps the test body from running, so the tests can use the probe
        // without checking it for null.
        if (!probe) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
    }

    // A screen-space window canvas of its own sorting order.
    static Transform* MakeWindow(const std::string& name, int sortingOrder) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
        return object->transform();
    }
    // A raycast-target image centred at `centre` (screen pixels).
    static GameObject* MakePanel(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        // Both anchors sit in the lower left corner of the parent, so the anchored position is in
        // plain screen pixels and the size delta is the full size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta(size);
        object->AddComponent<ui::Image>();
        return object;
    }
    // A perspective camera at z = -10 looking along +z.
    static Camera* MakeCamera(const std::string& name, int cullingMask) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        // One bit for each layer: -1 shows them all, 1 << 8 shows layer 8 alone.
        camera->cullingMask = cullingMask;
        camera->clearFlags = CameraClearFlags::SolidColor;
        return camera;
    }
    GameObject* MakeCube(const std::string& name, const Vector3& position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->layer = layer;
        object->transform()->SetPosition(position);
        // Mesh and material belong to the fixture and are shared by the cubes; the components
        // merely refer to them.
        object->AddComponent<MeshFilter>()->sharedMesh = cube.get();
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
        return object;
    }
    static Vector2 ScreenOf(const Camera& camera, const Vector3& world) {
        // The depth in z is dropped, as the probe works on pixels.
        const Vector3 point = camera.WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    PlayThrough Play() {
        // Both callbacks capture the fixture, so the returned object must stay within the test.
        // Failures are collected and do not fail the test by themselves, which lets a test expect
        // one.
        return PlayThrough(
            *probe, [this] { harness.Step(); }, [this](const std::string& why) { reports.push_back(why); });
    }

    engine::testing::TestEngine harness;
    std::unique_ptr<ScreenProbe> probe;
    // The origin is at the middle of the base, not the centre: a cube placed at y = 0 reaches from
    // 0 to 0.96, and scaling grows it upwards from there.
    std::shared_ptr<Mesh> cube = MeshBuilder().AddBox({-0.4f, 0.0f, -0.4f}, {0.4f, 0.96f, 0.4f}).Build();
    Material material{"Standard"};
    std::vector<std::string> reports;
};

TEST_F(ScreenProbeTest, PointerHitsTheUpperWindowUnlessItsGroupLetsRaycastsThrough) {
    Transform* lower = MakeWindow("Lower", 1);
    GameObject* button = MakePanel("Button", lower, {80, 100}, {100, 60}); // x 30..130
    int clicks = 0;
    button->AddComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
    Transform* upper = MakeWindow("Upper", 2);
    MakePanel("Cover", upper, {140, 100}, {100, 100}); // x 90..190: covers the button's right part
    auto* group = upper->gameObject()->AddComponent<ui::CanvasGroup>();
    harness.Step();

    struct Case {
        bool blocks;
        const char* hitAtOverlap;
    } cases[] = {{true, "Upper/Cover"}, {false, "Lower/Button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        // Takes effect without another step, as the probe is asked right after the change.
        group->blocksRaycasts = c.blocks;
        // x = 110 lies inside both the button (30 to 130) and the cover (90 to 190), so the window
        // order and the group's setting decide the hit.
        const auto overlap = probe->At({110, 100});
        EXPECT_EQ(ScreenProbe::PathOf(overlap.pointerTarget.get()), c.hitAtOverlap);
        EXPECT_TRUE(overlap.overUI);
        // Returns a point where the button itself receives the pointer, or nothing if no such
        // point exists; the next check feeds that point back into the probe.
        const auto point = probe->FindPointerTarget(*button);
        ASSERT_TRUE(point);
        EXPECT_EQ(probe->At(*point).pointerTarget.get(), button);
        if (c.blocks) {
            EXPECT_LT(point->x, 90.0f) << "only the button's left part takes the pointer";
        }
    }

    // A tap lands where the probe shows the button; fully covered, the tap fails naming the cover.
    group->blocksRaycasts = true;
    PlayThrough play = Play();
    EXPECT_TRUE(play.Tap(*button));
    EXPECT_EQ(clicks, 1);
    // Spans x from -20 to 180 and the full height, so no part of the button at 30 to 130 stays
    // free.
    MakePanel("Sheet", upper, {80, 100}, {200, 200});
    // The new panel has to go through a step before the tap.
    harness.Step();
    EXPECT_FALSE(play.Tap(*button));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Upper/Sheet"), std::string::npos) << reports[0];
    // A refused tap must not leave the pointer held down.
    EXPECT_FALSE(play.pressed());
}

TEST_F(ScreenProbeTest, TheNearerCubeIsDrawnWhereTheyOverlapWhateverTheirOrder) {
    Camera* camera = MakeCamera("Camera", -1);
    // Created first, although it is nearer to the camera at z = -10, so creation order would draw
    // the far cube over it.
    GameObject* nearCube = MakeCube("Near", {0.5f, 0, -2});
    GameObject* farCube = MakeCube("Far", {0, 0, 3});
    harness.Step();
    const Vector2 middle = ScreenOf(*camera, {0.5f, 0.5f, -2});
    // A point on the near cube's front face at z = -2.4. The line from the camera through it
    // reaches the far cube's front at about (0.33, 0.50), which is inside that cube's face.
    const Vector2 overlap = ScreenOf(*camera, {0.2f, 0.3f, -2.4f}); // the far cube lies behind this point too
    EXPECT_EQ(probe->At(middle).drawn.get(), nearCube);
    EXPECT_EQ(probe->At(overlap).drawn.get(), nearCube);
    // Near the screen corner there is no object, and the result is null.
    EXPECT_EQ(probe->At({2, 2}).drawn.get(), nullptr);
    EXPECT_FALSE(probe->At(middle).overUI);

    // The far cube shows only left of the near one: the probe finds it there, on top.
    const auto visible = probe->FindDrawn(*farCube);
    ASSERT_TRUE(visible);
    EXPECT_EQ(probe->At(*visible).drawn.get(), farCube);
    // The far cube reaches left to x = -0.4 while the near one begins at 0.1, so the visible strip
    // is on the left.
    EXPECT_LT(visible->x, middle.x);

    // Moved behind the near cube entirely, it is drawn nowhere.
    farCube->transform()->SetPosition({0.5f, 0.2f, 3});
    // At half size the cube spans x 0.3 to 0.7 and y 0.2 to 0.68. Seen from the camera, its front
    // shrinks to about 0.18 to 0.42 and 0.12 to 0.40 on the near cube's face, well inside its
    // outline.
    farCube->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    harness.Step();
    EXPECT_FALSE(probe->FindDrawn(*farCube));
}

TEST_F(ScreenProbeTest, ATextMeshIsDrawnByItsGlyphsOnly) {
    MakeCamera("Camera", -1);
    GameObject* backdrop = MakeCube("Backdrop", {0, -10, 20});
    // Stretches the box to 32 wide and 19.2 high behind the text, so gaps between letters show an
    // object instead of nothing.
    backdrop->transform()->SetLocalScale({40, 20, 1});
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<TextMesh>();
    // The wide gap lies at the centre of the block, where a probe that tested the text's bounding
    // box would wrongly report the label.
    text->text = "I      I";
    text->fontSize = 60;
    text->characterSize = 0.3f;
    text->anchor = TextMeshAnchor::MiddleCenter;
    harness.Step();
    const auto glyph = probe->FindDrawn(*label, 1);
    ASSERT_TRUE(glyph) << probe->DrawnSummary();
    EXPECT_EQ(probe->At(*glyph).drawn.get(), label);
    // Between the glyphs, in the middle of the text block, the backdrop shows.
    EXPECT_EQ(probe->At({kScreen / 2.0f, kScreen / 2.0f}).drawn.get(), backdrop);
}

TEST_F(ScreenProbeTest, ALayerTheCameraCullsIsNotHitAndAnotherCameraDrawsItOnlyInItsViewport) {
    constexpr int kHidden = 8;
    // Every layer bit is set except the hidden one.
    MakeCamera("Camera", ~(1 << kHidden));
    GameObject* hidden = MakeCube("Hidden", {0, 0, -2}, kHidden);
    GameObject* backdrop = MakeCube("Backdrop", {0, -10, 20});
    backdrop->transform()->SetLocalScale({40, 20, 1});
    harness.Step();
    // Slightly above the centre of the screen, because the cube's base is level with the camera
    // and its body rises from there.
    const Vector2 inFront{kScreen / 2.0f, 110}; // where the hidden cube lies in the camera's view
    EXPECT_EQ(probe->At(inFront).drawn.get(), backdrop);
    EXPECT_FALSE(probe->FindDrawn(*hidden));

    // A camera of higher depth that sees the layer, on the left half only, clearing depth alone:
    // the cube shows in the middle of that half, the first camera's picture everywhere else.
    Camera* side = MakeCamera("Side", 1 << kHidden);
    // The higher depth makes this camera draw after the first one.
    side->depth = 1;
    // Keeps the first camera's colours. Clearing depth lets the cube appear whatever was drawn
    // there before.
    side->clearFlags = CameraClearFlags::Depth;
    side->rect = Rect(0, 0, 0.5f, 1);
    harness.Step();
    // x = 50 is the middle of a viewport 100 pixels wide, so the cube that sat at the screen
    // centre now shows here.
    EXPECT_EQ(probe->At({kScreen / 4.0f, 110}).drawn.get(), hidden);
    EXPECT_EQ(probe->At(inFront).drawn.get(), backdrop);
    EXPECT_EQ(probe->At({kScreen * 0.75f, 110}).drawn.get(), backdrop);
    // Inside the second viewport but below the cube, where the first camera's picture has to
    // remain.
    EXPECT_EQ(probe->At({kScreen / 4.0f, 60}).drawn.get(), backdrop);
}

TEST_F(ScreenProbeTest, APressOnADrawnObjectFailsWhereUiCoversIt) {
    MakeCamera("Camera", -1);
    GameObject* target = MakeCube("Target", {0, -2, 0});
    // Makes the cube 4 wide and 4.8 high, from y = -2 to 2.8, so it covers the screen centre with
    // plenty to spare above and below the bar added later.
    target->transform()->SetLocalScale({5, 5, 5});
    harness.Step();
    PlayThrough play = Play();
    // Compares addresses, so the press is accepted for this very object and not for one of the
    // same name.
    const auto isTarget = [&](const GameObject& object) { return &object == target; };
    const Vector2 centre{kScreen / 2.0f, kScreen / 2.0f};
    EXPECT_TRUE(play.PressDrawnAt(centre, isTarget, "the target"));
    // Ends the first press, so that the second attempt starts with the pointer up.
    EXPECT_TRUE(play.Release());

    Transform* hud = MakeWindow("Hud", 0);
    // 400 wide on a 200 pixel screen, so the bar overhangs both sides; its height of 40 covers y
    // 80 to 120.
    MakePanel("Bar", hud, centre, {400, 40});
    harness.Step();
    EXPECT_FALSE(play.PressDrawnAt(centre, isTarget, "the target"));
    ASSERT_EQ(reports.size(), 1u);
    // The report names the UI element in the way, with its path.
    EXPECT_NE(reports[0].find("UI Hud/Bar"), std::string::npos) << reports[0];
    EXPECT_FALSE(play.pressed());
    // Above and below the bar the target is on top.
    const auto free = probe->FindDrawn(*target);
    ASSERT_TRUE(free);
    // Half the bar's height is 20, so a free point has to be farther than that from the centre
    // line.
    EXPECT_GT(std::abs(free->y - centre.y), 20.0f);
}

} // namespace
} // namespace probetest
