#include "game/content/HotUpdateMgr.h"

#include "game/content/HotUpdateConfig.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameMain.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/sdk/SdkIntegrateManager.h"

namespace Game {

void HotUpdateMgr::Start() {
    if (HotUpdateConfig::hotUpdate)
        return;
    GameMain::Instance()->StartGame();
    StartCoroutine(LaunchWhenReady());
}

engine::Routine HotUpdateMgr::LaunchWhenReady() {
    co_await engine::WaitUntil([] {
        const UserDataManager* store = UserDataManager::Instance();
        return SdkIntegrateManager::AreServicesReady() && store && store->isAccountDataReceived;
    });
    if (PlayerMgr* player = PlayerMgr::Instance())
        player->OnGameLaunch();
    if (SceneLoadMgr* scenes = SceneLoadMgr::Instance())
        scenes->EnterHomeScene(0, nullptr, true);
}

} // namespace Game
