/*
 * Boots the game until the home window exists, then checks the home scene's camera setup and the
 * way from the start button into the build scene. Boot and scene changes take several frames, so
 * the tests step the engine in loops with an upper limit. The managers are reached through their
 * Instance singletons once the boot has run.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/build/BuildSceneState.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/ui/MainUI.h"
#include "tests/game/core/boot/BootFixture.h"

namespace Game::Testing {
namespace {

// The game booted to its home scene, then into a build through the start button.
class HomeBootTest : public BootFixture {
protected:
    // Returns the window on the first frame the manager lists it. After 600 frames without it the
    // result is null, which callers must check before use.
    UI::MainUI* RunToHome() {
        Boot(true);
        for (int frame = 0; frame < 600; ++frame) {
            engine.Step();
            if (auto* main = UIMgr::Instance()->FindWindow<UI::MainUI>()) return main;
        }
        return nullptr;
    }
};

TEST_F(HomeBootTest, TheHomeSceneHoldsItsRootCameraAndMainScreen) {
    UI::MainUI* main = RunToHome();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "HomeScene");
    auto* root = engine::FindObjectOfType<UI::HomeSceneRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(main->homeSceneRoot(), root);
    ASSERT_TRUE(root->MainCamera);
    const auto& stack = root->MainCamera->cameraStack;
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.front().get(), GameMain::singleton()->uiCamera.get()); // windows draw over the scene
    EXPECT_TRUE(main->gameObject()->activeInHierarchy());
}

TEST_F(HomeBootTest, TheStartButtonLeadsIntoTheBuildScene) {
    UI::MainUI* main = RunToHome();
    ASSERT_NE(main, nullptr);
    engine.StepSeconds(1.0); // the curtain opens
    PlayerMgr::Instance()->OpenModule(ModuleId::Power);
    // The module is opened after the window was built, so the start buttons are refreshed by hand
    // before the click.
    main->RefreshStartButtons();
    UIMgr::Instance()->Close("DialogueUI"); // the welcome story is read past
    engine.Step();
    // Read after the setup, so the difference measured below is the cost of this one click.
    const int before = PowerMgr::Instance()->GetPower();
    ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("MainUI(Clone)/BtnRoot/StartRoot/StartBtn"));
    EXPECT_EQ(PowerMgr::Instance()->GetPower(), before - PowerMgr::buildEnergyCost);
    // The name is tested before each step, so stepping stops once the scene has changed. If it
    // never does, the loop ends after 600 frames and the check below fails.
    for (int frame = 0; frame < 600 && engine::SceneManager::GetActiveScene()->name() != "ScenePexo"; ++frame)
        engine.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "ScenePexo");
    EXPECT_NE(dynamic_cast<BuildSceneState*>(SceneLoadMgr::Instance()->CurrentLogic()), nullptr);
    EXPECT_EQ(UIMgr::Instance()->FindWindow<UI::MainUI>(), nullptr); // the home logic closed it
}

} // namespace
} // namespace Game::Testing
