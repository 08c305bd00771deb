/*
 * Checks the GameUtils helpers that turn points between screen, world and rect coordinates, and
 * the one that measures text for a label. The first fixture builds a canvas and panel on its own
 * engine, and tests add a camera that the helpers find through GameMain's uiCamera. That pointer
 * lives in a singleton, so teardown has to clear it along with the scene objects. The second
 * fixture needs just a label, and checks its widths against the advances the font itself reports.
 */
#include "brickyard/ContentDir.h"
#include "game/core/utils/GameUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/boot/GameMain.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Compares axis by axis within 0.001, because projected coordinates carry float rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// An 800x600 screen, a screen-space canvas with a 200x100 rect whose centre is at (500, 350),
// and a boot component whose UI camera the test sets.
class GameUtilsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(800, 600, false);
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::ui::Canvas>();
        panel = MakeRect("Panel", canvasObject->transform());
        // The anchors sit at the canvas centre (400, 300), so this offset puts the panel's centre
        // at (500, 350).
        panel->SetAnchoredPosition({100.0f, 50.0f});
        // Layout is run by hand because the tests use the panel without stepping a frame first.
        engine::ui::UISystem::UpdateLayout();
    }
    void TearDown() override {
        // Cleared before the camera object goes, so the singleton is not left pointing at a
        // destroyed camera.
        GameMain::Instance()->uiCamera = nullptr;
        engine::Object::DestroyImmediate(canvasObject);
        if (cameraObject) engine::Object::DestroyImmediate(cameraObject);
    }

    // With both anchors on the parent's centre, the size delta is the rect's real size whatever
    // the parent measures, and the anchored position counts from that centre.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent) {
        auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({200.0f, 100.0f});
        return rect;
    }
    // Call it once per test: TearDown destroys just the object held in cameraObject, and a second
    // call would overwrite it.
    engine::Camera* MakeUICamera(const Vector3& position) {
        cameraObject = engine::GameObject::Create("UICamera");
        cameraObject->transform()->SetPosition(position);
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        GameMain::Instance()->uiCamera = camera;
        return camera;
    }

    // As a member, the engine is up before SetUp runs and goes down after TearDown has destroyed
    // the objects.
    engine::testing::TestEngine harness;
    engine::GameObject* canvasObject = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::RectTransform* panel = nullptr;
};

TEST_F(GameUtilsScreen, WorldToScreenPointProjectsThroughTheUICamera) {
    // Has to come before MakeUICamera: without a UI camera the call throws instead of returning a
    // point.
    EXPECT_THROW(GameUtils::WorldToScreenPoint(Vector3(0.0f)), std::logic_error);
    engine::Camera* camera = MakeUICamera({400.0f, 300.0f, -10.0f});
    camera->orthographic = true;
    camera->orthographicSize = 300.0f; // one world unit per pixel
    // Orthographic size is half the visible height, so 300 spans the 600 pixel rows and world x
    // and y match screen x and y. The z result is the distance from the camera: 5 - (-10) = 15.
    ExpectNear(GameUtils::WorldToScreenPoint({500.0f, 250.0f, 5.0f}), {500.0f, 250.0f, 15.0f});

    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* wide = other->AddComponent<engine::Camera>();
    wide->orthographic = true;
    wide->orthographicSize = 600.0f; // half a pixel per world unit, centred on the origin
    // The overload with a camera uses that one and not the UI camera: x = 400 + 100 * 0.5 = 450,
    // and the depth is 5 from the origin.
    ExpectNear(GameUtils::WorldToScreenPoint(*wide, {100.0f, 0.0f, 5.0f}), {450.0f, 300.0f, 5.0f});
    engine::Object::DestroyImmediate(other);
}

TEST_F(GameUtilsScreen, ScreenSpaceRectTakesThePointStraight) {
    MakeUICamera({0.0f, 0.0f, -50.0f}); // a perspective camera does not enter for a screen-space canvas
    // The local point counts from the rect's centre: (510, 340) - (500, 350) = (10, -10).
    const Vector2 local = GameUtils::ScreenToLocalPoint(*panel, {510.0f, 340.0f});
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, -10.0f, 1e-3f);
    ExpectNear(GameUtils::ScreenToWorldPointInRect(*panel, {510.0f, 340.0f}), {510.0f, 340.0f, 0.0f});
}

TEST_F(GameUtilsScreen, WorldSpaceRectIsReachedThroughTheUICamera) {
    engine::GameObject* worldCanvas = engine::GameObject::Create("WorldCanvas");
    worldCanvas->AddComponent<engine::RectTransform>();
    worldCanvas->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    worldCanvas->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    engine::RectTransform* sign = MakeRect("Sign", worldCanvas->transform());
    MakeUICamera({0.0f, 0.0f, 0.0f}); // 60 degrees vertical field of view, looking along +z

    ExpectNear(GameUtils::ScreenToWorldPointInRect(*sign, {400.0f, 300.0f}), {0.0f, 0.0f, 10.0f});
    // Half of the view's height at distance 10, about 5.77 units. Screen y 450 is 150 of the 300
    // pixels above the centre, so the local y is half of that, about 2.89.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    const Vector2 local = GameUtils::ScreenToLocalPoint(*sign, {400.0f, 450.0f}); // halfway up
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, halfHeight * 0.5f, 1e-3f);

    // The ray through the screen centre runs along +z and cannot meet this plane; both helpers
    // then answer with zero.
    worldCanvas->transform()->SetPosition({0.0f, 0.0f, -10.0f}); // behind the camera: no point
    ExpectNear(GameUtils::ScreenToWorldPointInRect(*sign, {400.0f, 300.0f}), Vector3(0.0f));
    const Vector2 none = GameUtils::ScreenToLocalPoint(*sign, {400.0f, 300.0f});
    EXPECT_EQ(none, Vector2(0.0f));
    engine::Object::DestroyImmediate(worldCanvas);
}

TEST_F(GameUtilsScreen, RectSeenEdgeOnHasNoPoint) {
    // Turned by 90 degrees about y, the panel's plane holds the viewing direction, so the ray runs
    // parallel to it and gives no crossing.
    panel->SetLocalRotation(engine::QuaternionUtil::Euler(0.0f, 90.0f, 0.0f));
    ExpectNear(GameUtils::ScreenToWorldPointInRect(*panel, {510.0f, 340.0f}), Vector3(0.0f));
}

class GameUtilsTextWidth : public ::testing::Test {
protected:
    void SetUp() override {
        labelObject = engine::GameObject::Create("Label");
        labelObject->AddComponent<engine::RectTransform>();
        label = labelObject->AddComponent<engine::ui::Text>();
        label->fontSize = 20;
    }
    void TearDown() override { engine::Object::DestroyImmediate(labelObject); }
    // Reads the label anew at each call, so a test can change its size or font between two
    // measurements.
    std::int32_t Width(std::string_view text) const { return GameUtils::MeasureTextWidth(text, *label); }

    engine::testing::TestEngine harness;
    engine::GameObject* labelObject = nullptr;
    engine::ui::Text* label = nullptr;
};

TEST_F(GameUtilsTextWidth, SumsWholePixelAdvancesPerUnit) {
    const engine::ui::Font& font = *engine::ui::Font::Default();
    // The label has no font of its own here, so the default font is the one to compare with.
    EXPECT_EQ(Width("A"), std::lround(font.Advance(U'A', 20.0f)));
    EXPECT_EQ(Width("AV"), Width("A") + Width("V")); // no kerning between units
    EXPECT_EQ(Width("iiii"), 4 * Width("i"));
    EXPECT_EQ(Width(""), 0);
    EXPECT_GT(Width("中"), 0); // from the fallback font
    // The literal is split because a hex escape takes in as many hex digits as follow, and the b
    // would become part of \x80.
    EXPECT_EQ(Width("a\xF0\x9F\x98\x80"
                    "b"),
              Width("ab")); // the two halves of a pair add nothing
}

TEST_F(GameUtilsTextWidth, FollowsTheLabelsSizeAndFont) {
    const std::int32_t small = Width("Brickyard");
    label->fontSize = 40;
    // Doubling a rounded advance can miss the rounded double by one pixel: 10.4 gives 2 * 10 = 20
    // but 20.8 gives 21. Nine letters allow nine pixels.
    EXPECT_NEAR(Width("Brickyard"), 2 * small, 9); // each unit rounds on its own
    label->font =
        engine::ui::Font::LoadFile(BRICKYARD_CONTENT_DIR "/Resources/Fonts/DroidSansFallbackFull.ttf", "Droid");
    ASSERT_TRUE(label->font);
    EXPECT_EQ(Width("W"), std::lround(label->font->Advance(U'W', 40.0f)));
}

} // namespace
} // namespace Game
