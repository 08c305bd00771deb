/*
 * Boots the game without starting it and checks the cameras the boot scene holds and how window
 * canvases map to the screen. The second test opens a window, converts points on its canvas to
 * screen pixels, then repeats this after a scene switch and a resolution change. Layout has to be
 * updated before a canvas rectangle is read.
 */
#include "BootFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/ui/RoleUICamera.h"

namespace Game::Testing {
namespace {

// Compares x and y to a hundredth of a pixel; the z of a screen point is ignored.
void ExpectNear(const engine::Vector3& actual, const engine::Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

class BootSceneTest : public BootFixture {
protected:
    // The base class, and with it the engine, is built before this body runs, and the tests call
    // Boot later, so the boot scene is created at 1080 by 1920.
    BootSceneTest() { engine::Screen::SetResolution(1080, 1920, false); }
};

TEST_F(BootSceneTest, HoldsTheUICameraRoleCamerasAndAnInactiveAttributionObject) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    ASSERT_TRUE(boot.uiCamera);
    EXPECT_EQ(boot.uiCamera->renderType, engine::CameraRenderType::Overlay);
    EXPECT_EQ(boot.uiCamera->gameObject()->layer, engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(boot.uiCamera->cullingMask, engine::LayerMask::GetMask({"UI"}));
    ASSERT_TRUE(boot.mainRoleUICamera);
    ASSERT_TRUE(boot.otherRoleUICamera);
    EXPECT_NE(boot.mainRoleUICamera.get(), boot.otherRoleUICamera.get());
    ASSERT_TRUE(boot.afObj);
    EXPECT_FALSE(boot.afObj->activeSelf());
}

// Window canvases lie in front of the UI camera, whose ten world units span the screen height.
TEST_F(BootSceneTest, WindowCanvasesAreSeenByTheUICameraInWorldUnits) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    ASSERT_TRUE(boot.uiCamera->orthographic);
    // Half the visible height: 10 world units cover 1920 pixels, which makes 192 pixels per unit.
    EXPECT_EQ(boot.uiCamera->orthographicSize, 5.0f);
    UIObject* hint = UIMgr::Instance()->Open("GameHintUI", std::string("text"));
    ASSERT_NE(hint, nullptr);
    auto* canvas = hint->GetComponentInChildren<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->worldCamera.get(), boot.uiCamera.get());
    EXPECT_EQ(canvas->renderCamera(), boot.uiCamera.get());

    engine::ui::UISystem::UpdateLayout();
    engine::RectTransform* rect = canvas->rectTransform();
    ASSERT_NE(rect, nullptr);
    const engine::Vector3 centre = rect->TransformPoint(engine::Vector3(rect->rect().center(), 0.0f));
    ExpectNear(GameUtils::WorldToScreenPoint(centre), engine::Vector2(540.0f, 960.0f));
    // Two units right and one up are 2 * 192 = 384 and 1 * 192 = 192 pixels from the centre.
    ExpectNear(GameUtils::WorldToScreenPoint(centre + engine::Vector3(2.0f, 1.0f, 0.0f)),
               engine::Vector2(540.0f + 384.0f, 960.0f + 192.0f));
    EXPECT_NEAR(rect->rect().height, 1920.0f, 1e-2f); // widgets keep their canvas pixels

    // A new resolution is followed from the next frame on, also after a scene switch.
    SceneLoadMgr::Instance()->EnterHomeScene(0, nullptr, false);
    engine::Screen::SetResolution(800, 600, false);
    engine.StepSeconds(4.0);
    // The UI camera has to survive the switch, since the new window is drawn through it.
    ASSERT_TRUE(boot.uiCamera);
    // The clearing switch destroyed the window with every tracked instance; a new one follows.
    hint = UIMgr::Instance()->Open("GameHintUI", std::string("text"));
    ASSERT_NE(hint, nullptr);
    // The canvas adapts to the resolution during a frame, so one has to pass before the layout is
    // read.
    engine.Step(1);
    engine::ui::UISystem::UpdateLayout();
    rect = hint->GetComponentInChildren<engine::ui::Canvas>()->rectTransform();
    const engine::Vector3 moved = rect->TransformPoint(engine::Vector3(rect->rect().center(), 0.0f));
    // At 800 by 600 a unit is 600 / 10 = 60 pixels, so one unit above the centre (400, 300) is y =
    // 360.
    ExpectNear(GameUtils::WorldToScreenPoint(moved + engine::Vector3(0.0f, 1.0f, 0.0f)),
               engine::Vector2(400.0f, 360.0f));
}

} // namespace
} // namespace Game::Testing
