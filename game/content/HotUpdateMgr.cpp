/*
 * Drives the patch flow from boot to the home scene and serves package downloads and asset loads
 * afterwards. StartHotUpdate patches the configuration package first; when that ends,
 * LaunchWhenReady waits for the account data and BootList works out the remaining packages. Lists
 * run through SetDownLoadPackageList and PatchEntry, which share one list, one index and one end
 * callback. After the last boot package the home scene opens and Update begins to preload upcoming
 * packages. On-demand downloads use QuietDownload or the download window instead, with one set of
 * callback slots for requests by asset name.
 */
#include "game/content/HotUpdateMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "game/content/DownloadUI.h"
#include "game/content/GameUpdateMgr.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/PackageLibrary.h"
#include "game/content/PatchOperation.h"
#include "game/content/PatchWindow.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerUrls.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/sdk/SdkIntegrateManager.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

constexpr float kPreloadPeriod = 60.0f;
constexpr engine::PackageDownloader::Limits kQuietDownloadLimits{10, 3, 60.0f};
constexpr int kUnloadPasses = 10;

// A package the library holds and has initialised.
bool IsPrepared(const std::string& name) {
    // Being known to the library is not enough: a package whose initialisation has not succeeded
    // counts as unprepared, so CheckPreload will pick it.
    const engine::AssetPackage* package = engine::AssetPackage::Find(name);
    return package && package->InitializeSucceeded();
}

} // namespace

void HotUpdateMgr::Awake() {
    // Switch and mode are copied here, so later changes to HotUpdateConfig do not reach these two
    // fields.
    IsHotUpdateOpen = HotUpdateConfig::hotUpdate;
    PlayMode = HotUpdateConfig::playMode;
    engine::Debug::Log(engine::Format("资源系统运行模式：{0}", static_cast<int>(PlayMode)));
    // The manager must outlive the boot scene, because its Update goes on preloading after the
    // home scene has opened.
    DontDestroyOnLoad(gameObject());
}

void HotUpdateMgr::Start() {
    // With the switch off nothing waits for a remote configuration: the game starts at once.
    if (!IsHotUpdateOpen) StartHotUpdate();
}

// Reached from Start when the switch is off, from GameUpdateMgr once the configuration is read,
// and from the network retry. With the switch off it skips the packages and goes straight to the
// launch.
void HotUpdateMgr::StartHotUpdate() {
    if (!IsHotUpdateOpen) {
        if (startGame) startGame();
        StartCoroutine(LaunchWhenReady(false));
        return;
    }
    if (hotUpdateUI) hotUpdateUI->gameObject()->SetActive(true);
    chapterLimit_ = GameUpdateMgr::MaxChapterId;
    // The retry can come through here again, so an installed library is kept rather than replaced.
    if (!IAssetPackageLibrary::Installed()) IAssetPackageLibrary::Install(std::make_shared<PackageLibrary>());
    // A list of one entry makes the configuration package the last one as well, which is what lets
    // PatchEntry go on to the launch and the boot list.
    SetDownLoadPackageList({{"InitialResTable", PackageLoadType::CfgPackage}});
}

// Replaces the list, the end callback and the position together, so whatever was left of an
// earlier list is dropped. It starts the first entry alone; later ones are handed out by
// GetNextDownLoadPackage. An empty list starts nothing.
void HotUpdateMgr::SetDownLoadPackageList(std::vector<PackageDownloadEntry> list, std::function<void()> onEnd) {
    downloadList_ = std::move(list);
    listEnd_ = std::move(onEnd);
    listIndex_ = 0;
    if (!downloadList_.empty()) DownLoadPackage(downloadList_[0].packageName, downloadList_[0].loadType);
}

void HotUpdateMgr::DownLoadPackage(const std::string& packageName, PackageLoadType loadType) {
    StartCoroutine(PatchEntry(packageName, loadType));
}

// Moves on before reading, as entry 0 was already started by SetDownLoadPackageList. With two
// entries the first call gives entry 1 and the second gives none.
std::optional<PackageDownloadEntry> HotUpdateMgr::GetNextDownLoadPackage() {
    ++listIndex_;
    if (listIndex_ >= static_cast<int>(downloadList_.size())) return std::nullopt;
    return downloadList_[static_cast<std::size_t>(listIndex_)];
}

// Takes the name by value because the routine runs on after its caller has returned.
engine::Routine HotUpdateMgr::PatchEntry(std::string packageName, PackageLoadType loadType) {
    // The two flags follow from the kind: CfgPackage passes false and false, OnlyInitPackage true
    // and true, and the remaining kinds false and true.
    auto operation = std::make_shared<PatchOperation>(
        packageName, PlayMode, loadType == PackageLoadType::OnlyInitPackage, loadType != PackageLoadType::CfgPackage);
    engine::AssetOperation::StartOperation(operation);
    // Named: the compiler mishandles capturing temporaries inside co_await.
    engine::RoutineWait ended = engine::WaitUntil([operation] { return operation->IsDone(); });
    co_await ended;
    // Fixed before the branches run, since they can move the position or install a new list;
    // EndInitEntry decides by this value even then.
    const bool last = IsLastEntry();
    switch (loadType) {
    case PackageLoadType::CfgPackage:
        if (last) {
            if (startGame) startGame();
            engine::Routine launch = LaunchWhenReady(true);
            // The boot list is built inside this wait and replaces the current list, so nothing
            // after it may rely on the old position.
            co_await launch;
        }
        break;
    case PackageLoadType::PreLoadPackage:
        // Lets CheckPreload start another package; until then it returns early.
        if (last) preloadBusy_ = false;
        break;
    case PackageLoadType::AutoLoadPackage:
        if (last && listEnd_) listEnd_();
        break;
    case PackageLoadType::InitPackage:
    case PackageLoadType::OnlyInitPackage:
        EndInitEntry(last);
        break;
    }
}

// Reports a finished boot package to the patch window and, after the last one, enters the home
// scene. Setting isCanUpdate there is what opens CheckPreload, so preloading does not compete with
// the boot downloads.
void HotUpdateMgr::EndInitEntry(bool last) {
    if (hotUpdateUI) hotUpdateUI->DownloadCompletePackage();
    if (!last) return;
    if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterHomeScene(0, nullptr, true);
    isCanUpdate = true;
    engine::PlayerPrefs::SetInt("AppVersion", ServerUrls::AppVersionCode);
}

// Waits without a time limit until the services are ready and the account data has arrived. Both
// are looked up anew at each test, so the data manager may appear later. OnGameLaunch comes before
// the boot list, which is worked out from the player data.
engine::Routine HotUpdateMgr::LaunchWhenReady(bool buildBootList) {
    co_await engine::WaitUntil([] {
        const UserDataManager* store = UserDataManager::Instance();
        return SdkIntegrateManager::AreServicesReady() && store && store->isAccountDataReceived;
    });
    if (PlayerMgr* player = PlayerMgr::Instance()) player->OnGameLaunch();
    if (buildBootList) {
        CheckNeedUpdatePackageList();
    } else if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) {
        scenes->EnterHomeScene(0, nullptr, true);
    }
}

// Lists the packages to prepare before the home scene, in download order. An empty result means
// that the player data or a needed table row is missing, and the caller then starts nothing.
std::vector<PackageDownloadEntry> HotUpdateMgr::BootList() {
    std::vector<PackageDownloadEntry> list{{"InitialResScene", PackageLoadType::InitPackage},
                                           {"ActivityRes", PackageLoadType::OnlyInitPackage}};
    TableMgr* tables = TableMgr::Instance();
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    const Set_TableItem* set = tables && data ? tables->setTable.GetItemByID(data->curSetID) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    if (!model) return {};
    list.emplace_back(ResPackageMgr::GetModelPackageName(model->id), PackageLoadType::InitPackage);
    const int chapter = data->themeChapter;
    const int maxChapter = GameUpdateMgr::MaxChapterId;
    // Fetches the next chapter ahead when the limit allows it. At chapter 3 with limit 5 this adds
    // chapter 4; with limit 3 it adds none, and neither does a player still in chapter 1.
    if (chapter > 1 && maxChapter >= chapter + 1)
        list.emplace_back(ResPackageMgr::GetChapterPackageName(chapter + 1), PackageLoadType::InitPackage);
    // The tables and the data need no further test here, because a model row can only have been
    // found through both.
    const Theme_TableItem* theme = tables->themeTable.GetItemByID(model->theme);
    if (!theme) return {};
    // Chapters already reached are only initialised, without the one the current model's theme
    // belongs to. At chapter 3 with limit 5 and theme chapter 2 this adds chapters 1 and 3.
    for (int i = 1; i <= std::min(chapter, maxChapter); ++i)
        if (i != theme->chapter)
            list.emplace_back(ResPackageMgr::GetChapterPackageName(i), PackageLoadType::OnlyInitPackage);
    list.emplace_back(ResPackageMgr::GetTexturePackageName(), PackageLoadType::OnlyInitPackage);
    list.emplace_back(ResPackageMgr::GetTemplatePackageName(), PackageLoadType::OnlyInitPackage);
    return list;
}

void HotUpdateMgr::CheckNeedUpdatePackageList() {
    // Without the configuration step in the scene there is no boot list to run.
    if (!engine::Object::FindObjectOfType<GameUpdateMgr>()) return;
    std::vector<PackageDownloadEntry> list = BootList();
    if (list.empty()) {
        engine::Debug::LogError("no boot package list: the current set has no Set, Model or Theme row");
        return;
    }
    // The count has to be taken before the list is moved away in the next call, and the window
    // knows the total before the first package can finish.
    if (hotUpdateUI) hotUpdateUI->SetTotalDownloadPackageCount(static_cast<int>(list.size()));
    SetDownLoadPackageList(std::move(list));
}

void HotUpdateMgr::Update() { CheckPreload(); }

// Runs each frame but acts about once a minute. The timer is reset only when a check gets through,
// so after a wait for the network, the player data or a running preload, the check happens on the
// first frame that allows it.
void HotUpdateMgr::CheckPreload() {
    if (!isCanUpdate) return;
    preloadTimer_ += engine::Time::deltaTime();
    if (preloadTimer_ <= kPreloadPeriod || !GameUtils::IsNetworkReachable()) return;
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    // A limit of 0 means no limit. With limit 5, a player in chapter 4 still gets chapter 5
    // preloaded, and one in chapter 5 stops the checks here.
    if (!data || (chapterLimit_ != 0 && data->themeChapter >= chapterLimit_) || preloadBusy_) return;
    // Starts at most one package per check, with the next chapter ahead of the template package.
    // If both are missing, the second has to wait for a later check.
    for (const std::string& name :
         {ResPackageMgr::GetChapterPackageName(data->themeChapter + 1), ResPackageMgr::GetTemplatePackageName()}) {
        if (IsPrepared(name)) continue;
        // Set before the start and cleared by PatchEntry, so two preloads cannot overwrite each
        // other's list.
        preloadBusy_ = true;
        SetDownLoadPackageList({{name, PackageLoadType::PreLoadPackage}});
        break;
    }
    preloadTimer_ = 0.0f;
    engine::Debug::Log("HotUpdateMgr checkUpdate");
}

// Downloads the given assets either silently or behind the download window. With no locations, no
// library or an unknown package it returns without calling either action, so the caller must not
// wait for one in that case.
void HotUpdateMgr::DownLoadAssetListByName(const std::vector<std::string>& locations, const std::string& packageName,
                                           bool showWindow, std::function<void()> onSuccess,
                                           std::function<void()> onFailure) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    if (locations.empty() || !library || !library->GetPackage(packageName)) return;
    if (!showWindow) {
        StartCoroutine(QuietDownload(locations, packageName,
                                     [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool ok) {
                                         engine::Debug::Log(ok ? "下载成功" : "下载失败");
                                         const std::function<void()>& finish = ok ? onSuccess : onFailure;
                                         if (finish) finish();
                                     }));
        return;
    }
    UIMgr* windows = UIMgr::Instance();
    // The name and the actions are set after Open has returned; the short delay at the start of
    // DownloadUI::RunDownload is what makes them arrive in time. If no such window comes back,
    // nothing is downloaded.
    if (auto* window = dynamic_cast<DownloadUI*>(windows ? windows->Open("DownloadUI", locations) : nullptr)) {
        window->SetPackageName(packageName);
        window->OnDownloadSuccessAction = std::move(onSuccess);
        window->OnDownloadFiledAction = std::move(onFailure);
    }
}

// Downloads without a window and reports through onEnd, though not for every outcome. Nothing to
// download counts as success and gives true, and a finished download gives its result. An unknown
// package or too little storage ends the routine without a call.
engine::Routine HotUpdateMgr::QuietDownload(std::vector<std::string> locations, std::string packageName,
                                            std::function<void(bool)> onEnd) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    IAssetPackage* package = library ? library->GetPackage(packageName) : nullptr;
    std::shared_ptr<engine::PackageDownloader> downloader =
        package ? package->CreateBundleDownloader(locations, kQuietDownloadLimits) : nullptr;
    if (!downloader || downloader->TotalDownloadCount() == 0) {
        engine::Debug::Log("Not found any download files !");
        // Nothing missing: the caller may go on.
        if (downloader && onEnd) onEnd(true);
        co_return;
    }
    // Checked before anything is fetched, so a download that does not fit is not begun; the player
    // gets a hint instead.
    if (!PatchOperation::HasRoomFor(downloader->TotalDownloadBytes())) {
        if (UIMgr* windows = UIMgr::Instance())
            windows->Open("GameHintUI", LocalizationMgr::GetText("package_failed_Storage"));
        co_return;
    }
    AttachDownloadCallbacks(*downloader, packageName);
    downloader->BeginDownload();
    // The condition holds a share of the downloader, which keeps it alive while the routine is
    // suspended.
    engine::RoutineWait ended = engine::WaitUntil([downloader] { return downloader->IsDone(); });
    co_await ended;
    if (onEnd) onEnd(downloader->Succeeded());
}

// Adds the manager's callback slots on top of the log handlers. A slot is emptied before its
// callback runs, so it fires once, and a callback that starts a new request can fill the slot
// again without losing it.
void HotUpdateMgr::AttachDownloadCallbacks(engine::PackageDownloader& downloader, const std::string& packageName) {
    // Has to come first: the error and over handlers it installs are moved into the wrappers
    // below, which call them without a test for empty.
    AttachDownloadLogs(downloader, packageName);
    const engine::Ref<HotUpdateMgr> self(this);
    downloader.onDownloadProgress = [self](int totalCount, int currentCount, std::int64_t totalBytes,
                                           std::int64_t currentBytes) {
        if (DownloadProgress progress = self ? std::exchange(self->progressSlot_, {}) : nullptr)
            progress(totalCount, currentCount, totalBytes, currentBytes);
    };
    downloader.onDownloadError = [self, log = std::move(downloader.onDownloadError)](const std::string& file,
                                                                                     const std::string& error) {
        log(file, error);
        if (DownloadError report = self ? std::exchange(self->errorSlot_, {}) : nullptr) report(error);
    };
    downloader.onDownloadOver = [self, packageName, log = std::move(downloader.onDownloadOver)](bool succeeded) {
        log(succeeded);
        // Runs when the downloader reports its end. The name is captured by value, since the
        // caller's string may be gone by then.
        if (DownloadFinish finish = self ? std::exchange(self->finishSlot_, {}) : nullptr)
            finish(packageName, succeeded);
    };
}

// Captures nothing but the package name, so these handlers depend on no window or manager. It
// overwrites the begin, error and over handlers, so it must be called before wrapping them and not
// after.
void HotUpdateMgr::AttachDownloadLogs(engine::PackageDownloader& downloader, const std::string& packageName) {
    downloader.onDownloadFileBegin = [](const std::string& file, std::int64_t size) {
        engine::Debug::Log("开始下载：fileName = " + file + "，sizeBytes =" + std::to_string(size));
    };
    downloader.onDownloadError = [packageName](const std::string&, const std::string& error) {
        engine::Debug::LogError("下载Error： PackageName = " + packageName + ",ErrorInfo = " + error);
    };
    downloader.onDownloadOver = [packageName](bool succeeded) {
        engine::Debug::Log("下载完成：" + packageName + " 成功信息：" + (succeeded ? "True" : "False"));
    };
}

// The cast gives null for an asset of another type, so the callback sees the same null as for one
// that did not load.
void HotUpdateMgr::LoadSpriteAsset(const std::string& packageName, const std::string& assetName,
                                   std::function<void(engine::Sprite*)> callback) {
    StartCoroutine(LoadPackageAsset(packageName, assetName, typeid(engine::Sprite),
                                    [callback = std::move(callback)](engine::Object* asset) {
                                        if (callback) callback(dynamic_cast<engine::Sprite*>(asset));
                                    }));
}

void HotUpdateMgr::LoadMaterialAsset(const std::string& packageName, const std::string& assetName,
                                     std::function<void(engine::Material*)> callback) {
    StartCoroutine(LoadPackageAsset(packageName, assetName, typeid(engine::Material),
                                    [callback = std::move(callback)](engine::Object* asset) {
                                        if (callback) callback(dynamic_cast<engine::Material*>(asset));
                                    }));
}

// Loads one asset and passes it to the callback, which must not be empty; both callers wrap theirs
// in a lambda that does the test. An unknown package ends without a call, while a missing handle
// gives null.
engine::Routine HotUpdateMgr::LoadPackageAsset(std::string packageName, std::string assetName, std::type_index type,
                                               std::function<void(engine::Object*)> callback) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    IAssetPackage* package = library ? library->GetPackage(packageName) : nullptr;
    if (!package) co_return;
    std::shared_ptr<AssetPackageHandle> handle = package->LoadAssetAsync(assetName, type, 0);
    if (!handle) {
        callback(nullptr);
        co_return;
    }
    engine::RoutineWait loaded = engine::WaitUntil([handle] { return handle->IsDone(); });
    co_await loaded;
    callback(handle->AssetObject());
    // Released after the callback, so the handle still holds the asset while the callback uses it.
    handle->Release();
}

void HotUpdateMgr::UnloadUnUsedAssets() {
    // Without a library there are no packages to go through, and the call does nothing.
    if (IAssetPackageLibrary* library = IAssetPackageLibrary::Installed())
        for (IAssetPackage* package : library->Packages()) package->UnloadUnusedAssets(kUnloadPasses);
}

void HotUpdateMgr::UnLoadAsset(const std::string& packageName, const std::string& assetName) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    if (IAssetPackage* package = library ? library->GetPackage(packageName) : nullptr)
        package->TryUnloadUnusedAsset(assetName);
}

// Gives the callback an object and a flag telling how it was obtained. False comes with an
// instance already placed under parent; true comes after a download with the loaded asset itself,
// not instantiated, so parent is not used on that path.
void HotUpdateMgr::LoadAsset(const std::string& assetName, const std::string& packageName, engine::Transform* parent,
                             std::function<void(engine::Object*, bool)> callback) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    IAssetPackage* package = library ? library->GetPackage(packageName) : nullptr;
    // An unknown package, or no library at all, takes the local path as well, so the call also
    // works when the hot update is off.
    if (!package || !package->IsNeedDownloadFromRemote(assetName)) {
        engine::GameObject* instance = ResourceMgr::InstantiateShared(assetName, parent);
        if (callback) callback(instance, false);
        return;
    }
    DownLoadAssetByAssetName(
        assetName, packageName, false,
        [assetName, callback = std::move(callback)](const std::string& name, bool) {
            // The library and the package are looked up again, as either may have changed while
            // the download ran.
            IAssetPackageLibrary* installed = IAssetPackageLibrary::Installed();
            IAssetPackage* downloaded = installed ? installed->GetPackage(name) : nullptr;
            std::shared_ptr<AssetPackageHandle> handle =
                downloaded ? downloaded->LoadAssetSync(assetName, typeid(engine::GameObject)) : nullptr;
            if (callback) callback(handle ? handle->AssetObject() : nullptr, true);
            if (handle) handle->Release();
        },
        nullptr, nullptr);
}

void HotUpdateMgr::DownLoadAssetByAssetName(const std::string& assetName, const std::string& packageName,
                                            bool showWindow, DownloadFinish finish, DownloadError error,
                                            DownloadProgress progress) {
    // The slots are filled before the download starts so that its events find them. There is one
    // set for the manager: a second request replaces callbacks that have not been called yet.
    finishSlot_ = std::move(finish);
    errorSlot_ = std::move(error);
    progressSlot_ = std::move(progress);
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    if (showWindow || !library || !library->GetPackage(packageName)) return;
    // If nothing has to be downloaded, no finish event comes, and this closure passes true to the
    // stored callback instead. The reference guards against the manager being gone by then.
    StartCoroutine(
        QuietDownload({assetName}, packageName, [self = engine::Ref<HotUpdateMgr>(this), packageName](bool ok) {
            // After a real download the finish event has taken the slot already.
            if (DownloadFinish stored = self ? std::exchange(self->finishSlot_, {}) : nullptr) stored(packageName, ok);
        }));
}

void HotUpdateMgr::ShowNetworkErrorUntilReachable() {
    if (!hotUpdateUI) return;
    hotUpdateUI->ShowNetWorkErrorInfo([self = engine::Ref<HotUpdateMgr>(this)] {
        if (self) self->OnNetworkRetry();
    });
}

// Leads back to the start of the flow once the network is there. Otherwise the box returns after a
// second, and this repeats for as long as the player confirms while offline.
void HotUpdateMgr::OnNetworkRetry() {
    if (GameUtils::IsNetworkReachable())
        StartHotUpdate();
    else
        StartCoroutine(ShowNetworkErrorLater());
}

engine::Routine HotUpdateMgr::ShowNetworkErrorLater() {
    // The pause keeps the box from reappearing at the very moment it was confirmed.
    co_await engine::WaitForSeconds(1.0);
    ShowNetworkErrorUntilReachable();
}

void HotUpdateMgr::StartServicesUndeterminedLater() { StartCoroutine(StartServicesUndetermined()); }

// Reports the tracking choice as undetermined after one second, counted from the call that starts
// this routine.
engine::Routine HotUpdateMgr::StartServicesUndetermined() {
    co_await engine::WaitForSeconds(1.0);
    SdkIntegrateManager::HandleTrackingNotDetermined();
}

} // namespace Game
