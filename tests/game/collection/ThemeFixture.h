#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/MainUI.h"
#include "tests/game/core/boot/BootFixture.h"

#include <memory>
#include <string>

namespace Game::Testing {

// The game booted to its home screen, curtain open, with theme 1 unlocked.
class ThemeFixture : public BootFixture {
protected:
    void SetUp() override {
        Boot(true);
        for (int frame = 0; frame < 600 && !Windows().FindWindow<UI::MainUI>(); ++frame) engine.Step();
        ASSERT_NE(Windows().FindWindow<UI::MainUI>(), nullptr);
        engine.StepSeconds(1.0);
        Player().UnlockTheme(1);
    }
    static PlayerMgr& Player() { return *PlayerMgr::Instance(); }
    static UIMgr& Windows() { return *UIMgr::Instance(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    // Owns the set with `parts` of its parts built (all of them: finished).
    static void Own(int setId, int parts, bool finished) {
        Player().OpenSet(setId);
        StageData* stage = Player().GetStageData(setId);
        stage->stageID = parts;
        stage->finish = finished;
        Player().GetSetData(setId)->isFinish = finished;
    }
    // Visits the theme's scene from home, as the theme buttons do.
    UI::ThemeSceneRoot* EnterTheme(ThemeSceneMode mode, int themeId = 1) {
        SceneLoadMgr::Instance()->EnterThemeScene(themeId, std::make_shared<SceneSwitchArgs>("", std::any(), mode));
        const std::string scene = "ThemeScene" + std::to_string(themeId);
        for (int frame = 0; frame < 600 && !(ActiveScene() == scene && Windows().FindWindow<UI::ThemeInfoUI>());
             ++frame)
            engine.Step();
        return engine::FindObjectOfType<UI::ThemeSceneRoot>();
    }
    // Whether a window of that name is open, or was asked for while it does not exist yet.
    bool Asked(const std::string& window) {
        return Windows().FindWindow<UIObject>(window) ||
               engine.log().Contains(engine::LogType::Warning, "[UI/" + window + "]");
    }
    void StepUntilScene(const std::string& scene) {
        for (int frame = 0; frame < 900 && ActiveScene() != scene; ++frame) engine.Step();
    }
};

} // namespace Game::Testing
