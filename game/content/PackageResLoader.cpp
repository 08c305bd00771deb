/*
 * Loads one asset by path from the built-in loader of its type and, with hot update on, from the
 * current package. LoadSync finishes within the call, while LoadAsync starts a routine that ends
 * by setting the state and notifying the handlers. The order of the sources differs: LoadSync asks
 * the built-in loader first, the asynchronous package route asks the package first and falls back
 * to the built-in one.
 */
#include "game/content/PackageResLoader.h"

#include "engine/core/Debug.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/IAssetPackage.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/IEnumeratorHelper.h"

#include <utility>

namespace Game {

namespace {

IAssetPackage* CurrentPackage() {
    ResPackageMgr* packages = ResPackageMgr::Instance();
    return packages ? packages->GetCurrentPackage() : nullptr;
}

std::string MissingInPackage(const std::string& path, const std::string& packageName) {
    return "Load Not Exist Resource File :[" + path + "],gamePackage = " + packageName;
}

} // namespace

std::string PackageResLoader::LocationName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void PackageResLoader::Unload() {
    asset_ = nullptr;
    resourceRequest_ = nullptr;
}

// Sets the state but notifies no handlers; the caller reads the result when the call returns.
bool PackageResLoader::LoadSync(const std::string& path) {
    state_ = LoadState::Loding;
    path_ = path;
    asset_ = Type().loadBuiltIn(path);
    if (!asset_ && HotUpdateConfig::hotUpdate) LoadFromPackage(path);
    EndLoad();
    return true;
}

void PackageResLoader::LoadFromPackage(const std::string& path) {
    IAssetPackage* package = CurrentPackage();
    if (!package) return;
    std::shared_ptr<AssetPackageHandle> handle = package->LoadAssetSync(LocationName(path), Type().type);
    if (!handle) return;
    asset_ = handle->AssetObject();
    if (!asset_) engine::Debug::LogError(MissingInPackage(path, package->PackageName()));
    // Released only after the asset has been taken from the handle, also when it held none.
    handle->Release();
}

void PackageResLoader::EndLoad() { state_ = asset_ ? LoadState::Loded : LoadState::Error; }

bool PackageResLoader::LoadAsync(const std::string& path, LoadEndHandler handler) {
    path_ = path;
    async_ = true;
    state_ = LoadState::Loding;
    if (handler) AddLoadedHandler(std::move(handler));
    // The routine holds this pointer, so the loader lives until the load ends even if the caller
    // drops it. The loader must already be owned by a shared_ptr for shared_from_this to work.
    auto self = std::static_pointer_cast<PackageResLoader>(shared_from_this());
    if (HotUpdateConfig::hotUpdate) {
        IEnumeratorHelper::Start(LoadFromPackageAsync(std::move(self)));
        return true;
    }
    resourceRequest_ = Type().loadBuiltIn(path);
    if (!resourceRequest_) {
        FailAsync("Not Exist Resource File :[" + path + "]");
        return false;
    }
    IEnumeratorHelper::Start(WaitResourceRequest(std::move(self)));
    return true;
}

void PackageResLoader::FailAsync(const std::string& message) {
    engine::Debug::LogError(message);
    state_ = LoadState::Error;
    NotifyLoaded();
}

engine::Routine PackageResLoader::WaitResourceRequest(std::shared_ptr<PackageResLoader> self) {
    co_yield nullptr;
    // An Unload during the wait has emptied the request, so the load then ends in Error.
    if (!self->asset_) self->asset_ = self->resourceRequest_.get();
    self->resourceRequest_ = nullptr;
    self->EndLoad();
    self->NotifyLoaded();
}

engine::Routine PackageResLoader::LoadFromPackageAsync(std::shared_ptr<PackageResLoader> self) {
    IAssetPackage* package = CurrentPackage();
    // Copied before the wait, because the message below needs the name afterwards; from then on
    // the package pointer is only tested for null.
    const std::string packageName = package ? package->PackageName() : std::string();
    std::shared_ptr<AssetPackageHandle> handle =
        package ? package->LoadAssetAsync(LocationName(self->path_), self->Type().type, 0) : nullptr;
    if (handle) {
        engine::RoutineWait done = engine::WaitUntil([handle] { return handle->IsDone(); });
        co_await done;
        self->asset_ = handle->AssetObject();
    }
    if (!self->asset_) {
        // Templates built in code stand in for the package assets of their name, as in the synchronous load.
        self->asset_ = self->Type().loadBuiltIn(self->path_);
        if (!self->asset_ && !package) {
            // FailAsync already notifies the handlers, so the routine must stop here or they would
            // be called twice.
            self->FailAsync("Load Not Exist Resource File :[" + self->path_ + "],no current package");
            co_return;
        }
        if (!self->asset_) engine::Debug::LogError(MissingInPackage(self->path_, packageName));
        // Without a handle nothing has been waited for yet, so this puts a pause before the
        // handlers run.
        co_yield nullptr;
    }
    self->EndLoad();
    self->NotifyLoaded();
    if (handle) handle->Release();
}

} // namespace Game
