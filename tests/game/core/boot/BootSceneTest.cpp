#include "BootFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/ScreenPixelCamera.h"
#include "game/core/utils/GameUtils.h"
#include "game/ui/RoleUICamera.h"
#include "game/ui/UIMgr.h"

namespace Game::Testing {
namespace {

void ExpectNear(const engine::Vector3& actual, const engine::Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

class BootSceneTest : public BootFixture {
protected:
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

// Screen-space canvases place their elements at screen pixels; the UI camera sees them there.
TEST_F(BootSceneTest, WindowsTakeTheUICameraAndItMapsTheirPointsToScreenPixels) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    UIObject* hint = UIMgr::Instance()->Open("GameHintUI", std::string("text"));
    ASSERT_NE(hint, nullptr);
    auto* canvas = hint->GetComponentInChildren<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->worldCamera.get(), boot.uiCamera.get());

    engine::ui::UISystem::UpdateLayout();
    engine::RectTransform* rect = canvas->rectTransform();
    ASSERT_NE(rect, nullptr);
    const engine::Vector3 centre = rect->TransformPoint(engine::Vector3(rect->rect().center(), 0.0f));
    ExpectNear(GameUtils::WorldToScreenPoint(centre), engine::Vector2(540.0f, 960.0f));

    // A new resolution is followed from the next frame on, also after a scene switch.
    SceneLoadMgr::Instance()->EnterHomeScene(0, nullptr, false);
    engine::Screen::SetResolution(800, 600, false);
    engine.StepSeconds(4.0);
    ASSERT_TRUE(boot.uiCamera);
    ExpectNear(GameUtils::WorldToScreenPoint(engine::Vector3(120.0f, 45.0f, 0.0f)), engine::Vector2(120.0f, 45.0f));
    ExpectNear(boot.uiCamera->ScreenToWorldPoint(engine::Vector3(700.0f, 20.0f, ScreenPixelCamera::kDistance)),
               engine::Vector2(700.0f, 20.0f));
}

} // namespace
} // namespace Game::Testing
