#pragma once

#include "game/core/LogicSceneBase.h"

#include <memory>
#include <utility>

namespace Game {

// The scene logic of a theme visit: once "ThemeScene{id}" has loaded it builds the diorama
// and opens "ThemeInfoUI" over it, keeps a home track playing, and closes the screen on release.
class ThemeLogicScene : public LogicSceneBase {
public:
    ThemeLogicScene(int themeId, std::shared_ptr<SceneSwitchArgs> args) : themeId(themeId) {
        switchArgs = std::move(args);
    }

    void Release() override;
    void OnSceneLoaded() override;
    void Tick() override;

    int ThemeId() const { return themeId; }

    const int themeId;
};

} // namespace Game
