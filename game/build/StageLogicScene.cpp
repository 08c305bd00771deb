/*
 * Runs the inherited scene-loaded work first, then hides GameMain's switch UI if GameMain exists.
 */
#include "game/build/StageLogicScene.h"

#include "game/core/boot/GameMain.h"

namespace Game {

void StageLogicScene::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    if (GameMain::singleton()) GameMain::singleton()->HideSwitchUI();
}

} // namespace Game
