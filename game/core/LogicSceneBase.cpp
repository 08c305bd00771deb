/*
 * Flips the stopped flag as a scene loads and is released.
 */
#include "game/core/LogicSceneBase.h"

namespace Game {

void LogicSceneBase::Release() {
    isStopped = true;
    if (preloadGroup) preloadGroup->ReleaseAll();
}

void LogicSceneBase::OnSceneLoaded() { isStopped = false; }

} // namespace Game
