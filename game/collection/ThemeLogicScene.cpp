#include "game/collection/ThemeLogicScene.h"

#include "engine/core/QualitySettings.h"
#include "game/core/boot/GameMain.h"

namespace Game {

void ThemeLogicScene::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    engine::QualitySettings::SetQualityLevel(1);
    if (GameMain::singleton()) GameMain::singleton()->HideSwitchUI();
}

} // namespace Game
