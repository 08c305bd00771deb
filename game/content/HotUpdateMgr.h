#pragma once

#include "engine/assets/AssetPackage.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/PackageLoadType.h"

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Material;
class Sprite;
class Transform;
} // namespace engine

namespace Game {

class PatchWindow;

// The boot scene's content-update component: patches the configuration package, starts the game,
// then patches the boot package list one after another and enters the home scene; afterwards it
// checks once a minute whether the next chapter's package must be prepared. With the switch off it
// starts the game, runs the launch step once the services and the account data are ready and
// enters the home scene.
class HotUpdateMgr : public engine::MonoBehaviour {
public:
    using DownloadFinish = std::function<void(const std::string& packageName, bool succeeded)>;
    using DownloadError = std::function<void(const std::string& error)>;
    using DownloadProgress = engine::PackageDownloader::Progress;

    // The hot-update switch and the play mode, taken from HotUpdateConfig when created.
    bool IsHotUpdateOpen = false;
    engine::PackagePlayMode PlayMode = engine::PackagePlayMode::Offline;
    engine::Ref<PatchWindow> hotUpdateUI;
    bool isCanUpdate = false;
    // Boot's start of the game once the tables are in, filled when boot creates the manager.
    std::function<void()> startGame;

    // Starts the update flow (switch off: the game at once).
    void StartHotUpdate();
    // Replaces the download list and starts its first entry.
    void SetDownLoadPackageList(std::vector<PackageDownloadEntry> list, std::function<void()> onEnd = {});
    // Starts the patch routine of one entry.
    void DownLoadPackage(const std::string& packageName, PackageLoadType loadType);
    // Advances the list index; the entry there, or none past the end.
    std::optional<PackageDownloadEntry> GetNextDownLoadPackage();
    // Builds and starts the boot list (the chapters, textures and templates the player needs).
    void CheckNeedUpdatePackageList();
    // The boot list for the player's current set; empty when its rows are missing.
    static std::vector<PackageDownloadEntry> BootList();
    // Downloads the locations' files of the named package, in the download window or quietly; one of the
    // actions runs when it ends (success too when nothing is missing). An empty list, an unknown package
    // or a full disk (the hint "package_failed_Storage") calls neither.
    void DownLoadAssetListByName(const std::vector<std::string>& locations, const std::string& packageName,
                                 bool showWindow, std::function<void()> onSuccess, std::function<void()> onFailure);
    // Loads the named package's sprite (material) asynchronously; the callback gets it, or none when the
    // asset is of another kind. An unknown package never calls back.
    void LoadSpriteAsset(const std::string& packageName, const std::string& assetName,
                         std::function<void(engine::Sprite*)> callback);
    void LoadMaterialAsset(const std::string& packageName, const std::string& assetName,
                           std::function<void(engine::Material*)> callback);
    // Logs each file's start, each error and the end of a package download.
    static void AttachDownloadLogs(engine::PackageDownloader& downloader, const std::string& packageName);

    // Starts the update flow again (a control of the boot scene may call it).
    void RetryDownLoad() { StartHotUpdate(); }
    // Destroys what nothing uses in every package the library holds.
    void UnloadUnUsedAssets();
    // Destroys the package's asset when nothing uses it.
    void UnLoadAsset(const std::string& packageName, const std::string& assetName);
    // Files still missing: downloads them, then loads the asset (callback: asset, true); else
    // instantiates the asset's template under the parent (callback: instance, false).
    void LoadAsset(const std::string& assetName, const std::string& packageName, engine::Transform* parent,
                   std::function<void(engine::Object*, bool)> callback);
    // Stores the three callbacks (one slot each) and downloads the asset's files quietly; the end is
    // reported only through the stored callbacks. An unknown package or showWindow ends at once.
    void DownLoadAssetByAssetName(const std::string& assetName, const std::string& packageName, bool showWindow,
                                  DownloadFinish finish, DownloadError error, DownloadProgress progress);
    // Shows the patch window's network error box; its retry starts the update once the internet is
    // reachable, else shows the box again a second later.
    void ShowNetworkErrorUntilReachable();
    // A second later, starts the SDK services as if tracking consent were undetermined.
    void StartServicesUndeterminedLater();

    const std::vector<PackageDownloadEntry>& DownloadList() const { return downloadList_; }
    int ListIndex() const { return listIndex_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine PatchEntry(std::string packageName, PackageLoadType loadType);
    engine::Routine LaunchWhenReady(bool buildBootList);
    // The quiet download of the locations' files; `onEnd` gets the outcome (nothing missing counts as
    // success). A full disk shows the storage hint and ends without it.
    engine::Routine QuietDownload(std::vector<std::string> locations, std::string packageName,
                                  std::function<void(bool)> onEnd);
    // The logs and the stored callback slots on a downloader of this component.
    void AttachDownloadCallbacks(engine::PackageDownloader& downloader, const std::string& packageName);
    void OnNetworkRetry();
    engine::Routine ShowNetworkErrorLater();
    engine::Routine StartServicesUndetermined();
    engine::Routine LoadPackageAsset(std::string packageName, std::string assetName, std::type_index type,
                                     std::function<void(engine::Object*)> callback);
    void EndInitEntry(bool last);
    void CheckPreload();
    bool IsLastEntry() const { return listIndex_ >= static_cast<int>(downloadList_.size()); }

    std::vector<PackageDownloadEntry> downloadList_;
    std::function<void()> listEnd_;
    int listIndex_ = 0;
    int chapterLimit_ = 0;
    float preloadTimer_ = 0.0f;
    bool preloadBusy_ = false;
    DownloadFinish finishSlot_;
    DownloadError errorSlot_;
    DownloadProgress progressSlot_;
};

} // namespace Game
