#include "game/ui/MainLogicScene.h"

#include "game/core/boot/GameMain.h"

namespace Game {

void MainLogicScene::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    // The first entry after the content update keeps the update screen until it finishes.
    if (!fromUpdate && GameMain::singleton()) GameMain::singleton()->HideSwitchUI();
}

} // namespace Game
