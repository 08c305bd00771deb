#include "game/core/LogicSceneBase.h"

namespace Game {

void LogicSceneBase::Release() {
    isStopped = true;
    preloadGroup.ReleaseAll();
}

void LogicSceneBase::OnSceneLoaded() { isStopped = false; }

} // namespace Game
