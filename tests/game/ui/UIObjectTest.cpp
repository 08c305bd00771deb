/*
 * Opens windows by name through UIMgr and checks what UIObject sets up on them: the canvas camera,
 * and the mute flags of the audio sources below the window. The fixture registers two templates
 * under "UI/", and the tests open them by the name without that prefix. The camera comes from
 * GameMain and the sound switch from PlayerPrefs, so both have to be set before the open or enable
 * that reads them.
 */
#include <gtest/gtest.h>

#include "../LoaderModules.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "game/core/boot/GameMain.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "tests/game/WindowFrameTemplates.h"

namespace Game {
namespace {

// A window whose template holds an active and an inactive audio source.
void SoundTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 10, false);
    root.AddComponent<UIObject>();
    engine::GameObject::Create("Click", root.transform())->AddComponent<engine::AudioSource>();
    auto* hidden = engine::GameObject::Create("Hidden", root.transform());
    hidden->AddComponent<engine::AudioSource>();
    hidden->SetActive(false);
}

class UIObjectTest : public ::testing::Test {
protected:
    UIObjectTest() {
        engine::Screen::SetResolution(1080, 1920, false);
        engine::Resources::RegisterTemplate("UI/SoundUI", SoundTemplate);
        engine::Resources::RegisterTemplate("UI/BareUI", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<UIObject>();
        });
    }
    // The destructor body runs before the members are destroyed, so the shared GameMain gives up
    // this test's camera while the harness still exists.
    ~UIObjectTest() override { GameMain::Instance()->uiCamera = nullptr; }

    // Passing true includes inactive objects; without it the source on "Hidden" would be missing
    // from the list.
    static std::vector<bool> Mutes(UIObject& window) {
        std::vector<bool> mutes;
        for (auto* source : window.GetComponentsInChildren<engine::AudioSource>(true)) mutes.push_back(source->mute);
        return mutes;
    }

    // Members are built in this order before the constructor body runs, so the resolution and the
    // templates are set on a running engine.
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    Testing::WindowFrameTemplates frame;
    UIMgr manager;
};

TEST_F(UIObjectTest, WindowCanvasTakesTheBootComponentsUICamera) {
    auto* camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    GameMain::Instance()->uiCamera = camera;
    UIObject* window = manager.Open("SoundUI");
    ASSERT_NE(window->UICanvas(), nullptr);
    EXPECT_EQ(window->UICanvas()->worldCamera.get(), camera);
    UIObject* bare = manager.Open("BareUI"); // no canvas: nothing to set
    EXPECT_EQ(bare->UICanvas(), nullptr);
}

TEST_F(UIObjectTest, SoundOffMutesEverySourceEachTimeTheWindowIsEnabled) {
    UIObject* audible = manager.Open("SoundUI");
    EXPECT_EQ(Mutes(*audible), (std::vector<bool>{false, false}));
    manager.Close("SoundUI");

    engine::PlayerPrefs::SetInt("Sound", 0);
    UIObject* window = manager.Open("SoundUI");
    EXPECT_EQ(Mutes(*window), (std::vector<bool>{true, true})); // the inactive source too

    // A source unmuted while the window is hidden is muted again when it shows.
    window->gameObject()->SetActive(false);
    window->GetComponentsInChildren<engine::AudioSource>(true)[0]->mute = false;
    window->gameObject()->SetActive(true);
    EXPECT_EQ(Mutes(*window), (std::vector<bool>{true, true}));

    // Sound back on: nothing is unmuted.
    engine::PlayerPrefs::SetInt("Sound", 1);
    // Hiding and showing runs the enable step again. With the setting at 1 it leaves the mute
    // flags as they are, so both stay true from the earlier pass.
    window->gameObject()->SetActive(false);
    window->gameObject()->SetActive(true);
    EXPECT_EQ(Mutes(*window), (std::vector<bool>{true, true}));
}

} // namespace
} // namespace Game
