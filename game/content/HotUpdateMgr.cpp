#include "game/content/HotUpdateMgr.h"

#include "game/content/HotUpdateConfig.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameMain.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/sdk/SdkIntegrateManager.h"

namespace Game {

void HotUpdateMgr::DownLoadAssetListByName(const std::vector<std::string>& locations, const std::string& packageName,
                                           bool, std::function<void()> onSuccess, std::function<void()> onFailure) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    IAssetPackage* package = library ? library->GetPackage(packageName) : nullptr;
    if (!package) {
        if (onFailure) onFailure();
        return;
    }
    package->DownloadBundles(locations, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool ok) {
        const std::function<void()>& finish = ok ? onSuccess : onFailure;
        if (finish) finish();
    });
}

void HotUpdateMgr::Start() {
    if (HotUpdateConfig::hotUpdate) return;
    GameMain::Instance()->StartGame();
    StartCoroutine(LaunchWhenReady());
}

engine::Routine HotUpdateMgr::LaunchWhenReady() {
    co_await engine::WaitUntil([] {
        const UserDataManager* store = UserDataManager::Instance();
        return SdkIntegrateManager::AreServicesReady() && store && store->isAccountDataReceived;
    });
    if (PlayerMgr* player = PlayerMgr::Instance()) player->OnGameLaunch();
    if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterHomeScene(0, nullptr, true);
}

} // namespace Game
