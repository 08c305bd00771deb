#include "game/content/HotUpdateMgr.h"

#include "game/content/HotUpdateConfig.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameMain.h"

namespace Game {

void HotUpdateMgr::Start() {
    if (HotUpdateConfig::hotUpdate)
        return;
    GameMain::Instance()->StartGame();
    if (SceneLoadMgr* scenes = SceneLoadMgr::Instance())
        scenes->EnterHomeScene(0, nullptr, true);
}

} // namespace Game
