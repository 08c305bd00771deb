#pragma once

#include "game/content/IAssetPackage.h"

#include <string>

namespace engine {
class AssetPackage;
} // namespace engine

namespace Game {

// The game's view of one package of the engine's asset package library, found by name at each call.
class LibraryPackage : public IAssetPackage {
public:
    explicit LibraryPackage(std::string name) : name_(std::move(name)) {}

    const std::string& PackageName() const override { return name_; }
    // The library's package of the name; none when it is not registered or not initialised.
    engine::AssetPackage* Package() const;
    std::shared_ptr<AssetPackageHandle> LoadAssetSync(const std::string& location, std::type_index type) override;
    std::shared_ptr<AssetPackageHandle> LoadAssetAsync(const std::string& location, std::type_index type,
                                                       int priority) override;
    bool IsNeedDownloadFromRemote(const std::string& location) const override;
    // None when the package is not registered or not initialised.
    std::shared_ptr<engine::PackageDownloader>
    CreateBundleDownloader(const std::vector<std::string>& locations,
                           engine::PackageDownloader::Limits limits) override;
    void UnloadUnusedAssets(int passes) override;
    void TryUnloadUnusedAsset(const std::string& location) override;

private:
    std::string name_;
};

} // namespace Game
