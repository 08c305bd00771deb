#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/PackageDownloader.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/PackageTextRequest.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

enum class PackagePlayMode {
    EditorSimulate = 0,
    Offline = 1,
    Host = 2,
    Web = 3
};

// A named, versioned asset package: its manifest, its files (shipped, or cached from a content
// server) and the assets loaded from them. Every package is registered under its name.
// Folder form (shipped and served alike): "<name>.version" (the version text),
// "<name>_<version>.json" (the manifest) and the listed files. The host cache keeps the active
// manifest as "<name>.manifest.json" beside the cached files; nothing is written outside it.
class AssetPackage {
public:
    struct InitParameters {
        PackagePlayMode mode = PackagePlayMode::Offline;
        // Offline: the shipped package folder.
        std::string shippedFolder;
        // Host: the main and fallback base addresses of the package folder, and the cache folder.
        std::string mainAddress;
        std::string fallbackAddress;
        std::string cacheFolder;
    };

    explicit AssetPackage(std::string name) : name_(std::move(name)) {}
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;
    ~AssetPackage();

    // The registered package of the name, or none.
    static AssetPackage* Find(const std::string& name);
    // The registered package of the name, made when there is none.
    static AssetPackage& FindOrCreate(const std::string& name);
    // Drops every package (the engine's reset does it too).
    static void DestroyAll();
    // The names of the registered packages, in name order.
    static std::vector<std::string> Names();

    const std::string& PackageName() const { return name_; }
    bool InitializeSucceeded() const { return initialized_; }
    PackagePlayMode PlayMode() const { return params_.mode; }
    // The active manifest, or none before one was read.
    const PackageManifest* Manifest() const { return manifest_ ? &*manifest_ : nullptr; }

    // Sets the play mode and folders; a host package takes up the manifest it cached before.
    // The returned operation has ended.
    std::shared_ptr<AssetOperation> Initialize(InitParameters params);
    // Asks for the latest version (host: "<name>.version" from the base addresses, with a time-stamp
    // query so no cache answers); the operation's Text is the version.
    std::shared_ptr<PackageTextRequest> RequestPackageVersion(float timeoutSeconds);
    // Makes the manifest of `version` active (host: fetched, checked and cached); the ended operation
    // comes back when it is already at hand.
    std::shared_ptr<AssetOperation> UpdatePackageManifest(const std::string& version, float timeoutSeconds);
    // A downloader of every file carrying the tag that is not cached yet (none in offline mode).
    std::shared_ptr<PackageDownloader> CreateResourceDownloader(const std::string& tag,
                                                                PackageDownloader::Limits limits);
    // A downloader of the files of the asset locations that are not cached yet.
    std::shared_ptr<PackageDownloader> CreateBundleDownloader(const std::vector<std::string>& locations,
                                                              PackageDownloader::Limits limits);
    // Whether the location's file must still be downloaded before it loads.
    bool IsNeedDownloadFromRemote(const std::string& location) const;

    // Loads the location's asset as the type now; the handle is done when it returns.
    std::shared_ptr<AssetHandle> LoadAssetSync(const std::string& location, std::type_index type);
    // Starts the load; the handle is done in the next frame, or (host) once the location's file,
    // not cached yet, was downloaded (with none when the download failed).
    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& location, std::type_index type);
    // Destroys loaded assets that no handle holds.
    void UnloadUnusedAssets();
    // Destroys the location's loaded assets (of any type) when no handle holds them.
    void TryUnloadUnusedAsset(const std::string& location);
    // Removes cached files the active manifest no longer lists; the returned operation has ended.
    std::shared_ptr<AssetOperation> ClearUnusedCacheFiles();

private:
    // An asset read from a file: owned here (templates live in the template space), with its holders.
    struct Loaded {
        std::unique_ptr<Object> owned;
        Ref<Object> asset;
        int holders = 0;
    };
    std::string FolderOfFiles() const;
    std::string PathOf(const PackageFile& file) const;
    // Whether the file is at hand: of its size and (checked once per session) of its SHA-256.
    bool IsCached(const PackageFile& file) const;
    std::vector<std::string> Addresses(const std::string& file) const;
    std::shared_ptr<PackageDownloader> DownloaderOf(std::vector<const PackageFile*> files,
                                                    PackageDownloader::Limits limits) const;
    bool ReadCachedManifest();
    Object* LoadInto(Loaded& entry, const std::string& location, std::type_index type);
    // Downloads the location's file (one download per file however many wait), then loads it.
    std::shared_ptr<AssetHandle> LoadAfterDownload(const std::string& location, std::type_index type);
    // Ends the download of the file and calls back whoever waited for it.
    void EndFetch(const std::string& fileName, bool succeeded);
    // Destroys the unheld loaded assets whose location matches.
    void UnloadUnusedWhere(const std::function<bool(const std::string&)>& matches);

    std::string name_;
    InitParameters params_;
    bool initialized_ = false;
    std::optional<PackageManifest> manifest_;
    // Cached files whose hash matched in this session ("name@sha256").
    mutable std::set<std::string> checkedFiles_;
    std::map<std::pair<std::string, std::type_index>, std::unique_ptr<Loaded>> loaded_;
    // Files being downloaded for a load, with the loads waiting for each.
    struct Fetch {
        std::shared_ptr<PackageDownloader> downloader;
        std::vector<std::function<void(bool succeeded)>> waiting;
    };
    std::map<std::string, Fetch> fetching_;
};

} // namespace engine
