/*
 * Forwards each call on a named package to the engine package of that name, looked up again
 * through Package() every time. While that package is missing or not initialised, loads and
 * downloaders come back null and unloads do nothing. Engine load handles are returned inside a
 * LibraryHandle, so callers deal with the game's interface alone.
 */
#include "game/content/LibraryPackage.h"

#include "engine/assets/AssetPackage.h"

namespace Game {

namespace {

// A library load seen through the game's handle interface.
class LibraryHandle : public AssetPackageHandle {
public:
    explicit LibraryHandle(std::shared_ptr<engine::AssetHandle> handle) : handle_(std::move(handle)) {}
    bool IsDone() const override { return handle_->IsDone(); }
    engine::Object* AssetObject() const override { return handle_->AssetObject(); }
    void Release() override { handle_->Release(); }

private:
    std::shared_ptr<engine::AssetHandle> handle_;
};

// A null engine handle stays null here, because LibraryHandle dereferences its handle in every
// method without a check.
std::shared_ptr<AssetPackageHandle> Wrap(std::shared_ptr<engine::AssetHandle> handle) {
    return handle ? std::make_shared<LibraryHandle>(std::move(handle)) : nullptr;
}

} // namespace

engine::AssetPackage* LibraryPackage::Package() const {
    engine::AssetPackage* package = engine::AssetPackage::Find(name_);
    return package && package->InitializeSucceeded() ? package : nullptr;
}

std::shared_ptr<AssetPackageHandle> LibraryPackage::LoadAssetSync(const std::string& location, std::type_index type) {
    engine::AssetPackage* package = Package();
    return package ? Wrap(package->LoadAssetSync(location, type)) : nullptr;
}

// The priority is left unnamed because it goes no further: 0 and 100 start the same engine load.
std::shared_ptr<AssetPackageHandle> LibraryPackage::LoadAssetAsync(const std::string& location, std::type_index type,
                                                                   int) {
    engine::AssetPackage* package = Package();
    return package ? Wrap(package->LoadAssetAsync(location, type)) : nullptr;
}

// False has two meanings, files already present or package not ready, so it does not prove that
// the location can be loaded.
bool LibraryPackage::IsNeedDownloadFromRemote(const std::string& location) const {
    const engine::AssetPackage* package = Package();
    return package && package->IsNeedDownloadFromRemote(location);
}

std::shared_ptr<engine::PackageDownloader>
LibraryPackage::CreateBundleDownloader(const std::vector<std::string>& locations,
                                       engine::PackageDownloader::Limits limits) {
    engine::AssetPackage* package = Package();
    return package ? package->CreateBundleDownloader(locations, limits) : nullptr;
}

void LibraryPackage::UnloadUnusedAssets(int passes) {
    engine::AssetPackage* package = Package();
    // The null test sits in the loop condition, so a missing package, like a count of 0, runs no
    // round.
    for (int pass = 0; package && pass < passes; ++pass) package->UnloadUnusedAssets();
}

void LibraryPackage::TryUnloadUnusedAsset(const std::string& location) {
    if (engine::AssetPackage* package = Package()) package->TryUnloadUnusedAsset(location);
}

} // namespace Game
