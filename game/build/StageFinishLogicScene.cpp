#include "game/build/StageFinishLogicScene.h"

#include "game/core/boot/GameMain.h"

namespace Game {

void StageFinishLogicScene::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    if (GameMain::singleton()) GameMain::singleton()->HideSwitchUI();
}

} // namespace Game
