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
    // The hot-update switch and the play mode, taken from HotUpdateConfig when created.
    bool IsHotUpdateOpen = false;
    engine::PackagePlayMode PlayMode = engine::PackagePlayMode::Offline;
    engine::Ref<PatchWindow> hotUpdateUI;
    bool isCanUpdate = false;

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

    const std::vector<PackageDownloadEntry>& DownloadList() const { return downloadList_; }
    int ListIndex() const { return listIndex_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine PatchEntry(std::string packageName, PackageLoadType loadType);
    engine::Routine LaunchWhenReady(bool buildBootList);
    engine::Routine DownloadAssetList(std::vector<std::string> locations, std::string packageName,
                                      std::function<void()> onSuccess, std::function<void()> onFailure);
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
};

} // namespace Game
