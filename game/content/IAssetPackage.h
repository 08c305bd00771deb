#pragma once

#include "engine/assets/PackageDownloader.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Game {

// One asset load of a package: done once the asset (or none) is there; released after use.
class AssetPackageHandle {
public:
    virtual ~AssetPackageHandle() = default;
    virtual bool IsDone() const = 0;
    // The loaded asset, none while loading or when the location holds nothing of the type.
    virtual engine::Object* AssetObject() const = 0;
    // Gives the handle back to the package library.
    virtual void Release() = 0;
};

// A named, versioned asset package of the package library; assets are addressed by file name.
class IAssetPackage {
public:
    virtual ~IAssetPackage() = default;
    virtual const std::string& PackageName() const = 0;
    // Loads at once; the handle is done when it returns.
    virtual std::shared_ptr<AssetPackageHandle> LoadAssetSync(const std::string& location, std::type_index type) = 0;
    // Starts a load that finishes in a later frame.
    virtual std::shared_ptr<AssetPackageHandle> LoadAssetAsync(const std::string& location, std::type_index type,
                                                               int priority) = 0;
    // Whether the files of the location must still be downloaded.
    virtual bool IsNeedDownloadFromRemote(const std::string& location) const = 0;
    // A downloader of the locations' files still missing; it starts with BeginDownload.
    virtual std::shared_ptr<engine::PackageDownloader>
    CreateBundleDownloader(const std::vector<std::string>& locations, engine::PackageDownloader::Limits limits) = 0;
    // Destroys the loaded assets no handle holds, in `passes` rounds.
    virtual void UnloadUnusedAssets(int passes) = 0;
    // Destroys the location's loaded assets when no handle holds them.
    virtual void TryUnloadUnusedAsset(const std::string& location) = 0;
};

} // namespace Game
