#pragma once

#include "game/core/LogicSceneBase.h"

#include <memory>
#include <utility>

namespace Game {

// Stand-in for the theme scene logic until its subsystem is built.
class ThemeLogicScene : public LogicSceneBase {
public:
    ThemeLogicScene(int themeId, std::shared_ptr<SceneSwitchArgs> args) : themeId(themeId) {
        switchArgs = std::move(args);
    }

    void OnSceneLoaded() override;

    const int themeId;
};

} // namespace Game
