#include "game/build/BuildSceneState.h"

#include "game/core/GameMain.h"

namespace Game {

void BuildSceneState::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    if (GameMain::singleton())
        GameMain::singleton()->HideSwitchUI();
}

} // namespace Game
