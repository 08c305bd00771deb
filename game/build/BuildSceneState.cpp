#include "game/build/BuildSceneState.h"

#include "game/core/boot/GameMain.h"

namespace Game {

void BuildSceneState::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    if (GameMain::singleton()) GameMain::singleton()->HideSwitchUI();
}

} // namespace Game
