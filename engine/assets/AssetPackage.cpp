/*
 * Serves assets by location from named packages, whose manifest tells which file holds each asset.
 * Initialize comes first and picks the folder: a download cache in host mode, the shipped files
 * otherwise. UpdatePackageManifest then supplies the manifest that lookups, downloads and loads
 * rely on, unless a stored one was read. Loads of the same location and type share an entry that
 * counts its holders, and an entry nobody holds stays until an unload call removes it.
 * Asynchronous loads that need the same missing file share one download.
 */
#include "engine/assets/AssetPackage.h"

#include "engine/assets/PackageManifestUpdate.h"
#include "engine/assets/PackageTextRequest.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "engine/text/DateTime.h"
#include "engine/text/Sha256.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An operation that has ended when it is made.
class EndedOperation : public AssetOperation {
public:
    explicit EndedOperation(const std::string& error) {
        if (error.empty())
            Succeed();
        else
            Fail(error);
    }
};

// Lets an answer known at once be returned like a running operation; with no error text it has
// succeeded.
std::shared_ptr<AssetOperation> Ended(const std::string& error = {}) { return std::make_shared<EndedOperation>(error); }

std::map<std::string, std::unique_ptr<AssetPackage>>& Registry() {
    static std::map<std::string, std::unique_ptr<AssetPackage>> packages;
    // The static initialiser runs once, so the reset hook is added a single time, on first use of
    // the registry.
    static const bool hooked = [] {
        Engine::AddResetHook([] { packages.clear(); });
        return true;
    }();
    (void)hooked;
    return packages;
}

// A file that can't be opened gives nullopt, while an empty one gives an empty string; binary mode
// leaves line endings as they are.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target, then renames it into place.
bool WriteWhole(const fs::path& file, const std::string& text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Lies in the target's folder, so the rename stays within one file system and a failed write
    // leaves the old target as it was.
    const fs::path part = file.string() + ".part";
    {
        // The stream closes at the end of this block, before the rename, because some platforms
        // refuse to rename an open file.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    fs::rename(part, file, error);
    return !error;
}

} // namespace

// Built game objects are not owned by their entries and have to be destroyed here; the other
// assets go with the entry that owns them.
AssetPackage::~AssetPackage() {
    for (auto& [key, entry] : loaded_)
        if (!entry->owned && entry->asset) Object::DestroyImmediate(entry->asset.get());
}

AssetPackage* AssetPackage::Find(const std::string& name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

AssetPackage& AssetPackage::FindOrCreate(const std::string& name) {
    // A new name inserts an empty pointer, filled just below; a known name gives back the same
    // package.
    std::unique_ptr<AssetPackage>& entry = Registry()[name];
    if (!entry) entry = std::make_unique<AssetPackage>(name);
    return *entry;
}

void AssetPackage::DestroyAll() { Registry().clear(); }

std::vector<std::string> AssetPackage::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

// Ends at once in every case. Each mode checks only the settings it needs: a cache folder and main
// address for host mode, a shipped folder for the others.
std::shared_ptr<AssetOperation> AssetPackage::Initialize(InitParameters params) {
    params_ = std::move(params);
    const bool host = params_.mode == PackagePlayMode::Host;
    if (host && (params_.cacheFolder.empty() || params_.mainAddress.empty()))
        return Ended("host mode needs a cache folder and an address");
    if (!host && params_.shippedFolder.empty()) return Ended("no shipped folder");
    initialized_ = true;
    // The result is ignored, since a missing stored manifest is normal on a first run;
    // UpdatePackageManifest fetches one later.
    if (host) ReadCachedManifest();
    return Ended();
}

bool AssetPackage::ReadCachedManifest() {
    const std::optional<std::string> text = ReadText(fs::path(params_.cacheFolder) / (name_ + ".manifest.json"));
    if (!text) return false;
    Result<PackageManifest> manifest = PackageManifest::Parse(*text);
    // Text that doesn't parse, or a manifest naming another package, leaves the current manifest
    // unchanged.
    if (!manifest || manifest.Value().package != name_) return false;
    manifest_ = std::move(manifest).Value();
    return true;
}

std::vector<std::string> AssetPackage::Addresses(const std::string& file) const {
    // The main address stands first; a fallback equal to it is left out, so the list has one or
    // two entries.
    std::vector<std::string> addresses{params_.mainAddress + "/" + file};
    if (!params_.fallbackAddress.empty() && params_.fallbackAddress != params_.mainAddress)
        addresses.push_back(params_.fallbackAddress + "/" + file);
    return addresses;
}

std::shared_ptr<PackageTextRequest> AssetPackage::RequestPackageVersion(float timeoutSeconds) {
    std::vector<std::string> urls;
    // Outside host mode the answer comes straight from the shipped version file, and nothing is
    // sent over the network.
    if (initialized_ && params_.mode != PackagePlayMode::Host) {
        const std::optional<std::string> shipped = ReadText(fs::path(params_.shippedFolder) / (name_ + ".version"));
        return PackageTextRequest::Answered(shipped.value_or(""), shipped ? "" : "no version file");
    }
    // The tick count makes each address differ from earlier ones, so a web cache on the way
    // doesn't answer with an old version. Before Initialize the list stays empty.
    if (initialized_)
        for (std::string& url : Addresses(name_ + ".version"))
            urls.push_back(url + "?t=" + std::to_string(DateTime::UtcNow().Ticks()));
    auto request = std::make_shared<PackageTextRequest>(std::move(urls), timeoutSeconds);
    AssetOperation::StartOperation(request);
    return request;
}

// Replaces the manifest by that of the given version: read at once from the shipped folder, or
// downloaded in host mode by an operation that the caller waits for. On failure the manifest in
// use stays.
std::shared_ptr<AssetOperation> AssetPackage::UpdatePackageManifest(const std::string& version, float timeoutSeconds) {
    if (!initialized_) return Ended("package not initialised");
    // Asking for the version in use costs no read or download.
    if (manifest_ && manifest_->version == version) return Ended();
    const std::string file = name_ + "_" + version + ".json";
    if (params_.mode != PackagePlayMode::Host) {
        const std::optional<std::string> text = ReadText(fs::path(params_.shippedFolder) / file);
        Result<PackageManifest> manifest =
            text ? PackageManifest::Parse(*text) : Result<PackageManifest>::Fail("no " + file);
        if (!manifest) return Ended(manifest.Error());
        manifest_ = std::move(manifest).Value();
        return Ended();
    }
    auto update = std::make_shared<PackageManifestUpdate>(
        std::make_shared<PackageTextRequest>(Addresses(file), timeoutSeconds), name_, version,
        [this](PackageManifest manifest) -> std::string {
            // Stored before it is taken over, so a failed write keeps the old manifest in use. The
            // returned text is the error, and an empty one means success.
            if (!WriteWhole(fs::path(params_.cacheFolder) / (name_ + ".manifest.json"), manifest.ToJson()))
                return "cannot store the manifest";
            manifest_ = std::move(manifest);
            return {};
        });
    AssetOperation::StartOperation(update);
    return update;
}

std::string AssetPackage::FolderOfFiles() const {
    return params_.mode == PackagePlayMode::Host ? params_.cacheFolder : params_.shippedFolder;
}

std::string AssetPackage::PathOf(const PackageFile& file) const {
    return (fs::path(FolderOfFiles()) / file.name).string();
}

// Outside host mode files count as present without a look at the disk. In host mode the cheap size
// test comes first, so a missing or half-written file is turned down without hashing.
bool AssetPackage::IsCached(const PackageFile& file) const {
    if (params_.mode != PackagePlayMode::Host) return true;
    std::error_code error;
    const auto size = fs::file_size(PathOf(file), error);
    if (error || static_cast<std::int64_t>(size) != file.size) return false;
    // A file damaged at its right size is found by its hash, once per file and session.
    const std::string checked = file.name + "@" + file.sha256;
    // The key holds the hash as well as the name, so a file whose content changes with a new
    // manifest is checked again.
    if (checkedFiles_.count(checked)) return true;
    const Result<std::string> hash = crypto::FileSha256Hex(PathOf(file));
    if (!hash || hash.Value() != file.sha256) {
        Debug::LogWarning("asset package " + name_ + ": cached " + file.name + " is damaged, it is downloaded again");
        return false;
    }
    // Only files that pass are remembered; a damaged one is hashed again on the next call, which
    // lets its fresh download be accepted.
    checkedFiles_.insert(checked);
    return true;
}

// False also for a location the manifest doesn't know, or with no manifest, since there is then no
// file to fetch.
bool AssetPackage::IsNeedDownloadFromRemote(const std::string& location) const {
    const PackageFile* file = manifest_ ? manifest_->FileOfAsset(location) : nullptr;
    return file && !IsCached(*file);
}

std::shared_ptr<PackageDownloader> AssetPackage::DownloaderOf(std::vector<const PackageFile*> files,
                                                              PackageDownloader::Limits limits) const {
    std::vector<PackageFile> missing;
    std::set<std::string> seen;
    // Several assets may lie in one file: two locations that lead to the same missing file give
    // one download.
    for (const PackageFile* file : files)
        if (!IsCached(*file) && seen.insert(file->name).second) missing.push_back(*file);
    std::vector<std::string> bases{params_.mainAddress};
    if (!params_.fallbackAddress.empty()) bases.push_back(params_.fallbackAddress);
    return std::make_shared<PackageDownloader>(std::move(missing), std::move(bases), params_.cacheFolder, limits);
}

std::shared_ptr<PackageDownloader> AssetPackage::CreateResourceDownloader(const std::string& tag,
                                                                          PackageDownloader::Limits limits) {
    // Without a manifest the caller still gets a downloader, with no files to fetch.
    return DownloaderOf(manifest_ ? manifest_->FilesTagged(tag) : std::vector<const PackageFile*>{}, limits);
}

std::shared_ptr<PackageDownloader> AssetPackage::CreateBundleDownloader(const std::vector<std::string>& locations,
                                                                        PackageDownloader::Limits limits) {
    std::vector<const PackageFile*> files;
    // Locations the manifest doesn't know are passed over without an error.
    for (const std::string& location : locations)
        if (const PackageFile* file = manifest_ ? manifest_->FileOfAsset(location) : nullptr) files.push_back(file);
    return DownloaderOf(std::move(files), limits);
}

// Fills the entry on first use and returns its asset, or null when the file is unknown, not cached
// or can't be read. It never starts a download; LoadAssetAsync does that.
Object* AssetPackage::LoadInto(Loaded& entry, const std::string& location, std::type_index type) {
    // A failed load leaves no asset in the entry, so the next request tries again.
    if (entry.asset) return entry.asset.get();
    const PackageFile* file = manifest_ ? manifest_->FileOfAsset(location) : nullptr;
    if (!file || !IsCached(*file)) return nullptr;
    // A game object is built from its template and only referred to by the entry, while other
    // types are owned by it. The unload code tells them apart by `owned`.
    if (type == std::type_index(typeid(GameObject))) {
        Result<GameObject*> built = TemplateFile::Load(PathOf(*file));
        if (built) built.Value()->name = location;
        entry.asset = built ? built.Value() : nullptr;
    } else {
        entry.owned = Resources::ReadFile(type, PathOf(*file), location);
        entry.asset = entry.owned.get();
    }
    return entry.asset.get();
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetSync(const std::string& location, std::type_index type) {
    // Keyed by type as well as location, so one location asked for as two types makes two entries.
    std::unique_ptr<Loaded>& entry = loaded_[{location, type}];
    if (!entry) entry = std::make_unique<Loaded>();
    // Counted even if the load then fails, because the handle's release takes one off in either
    // case.
    ++entry->holders;
    // The entry lives on the heap, so this pointer holds while the map changes, and the count
    // keeps UnloadUnusedWhere from erasing the entry before the release.
    Loaded* held = entry.get();
    auto handle = std::make_shared<AssetHandle>([held] { --held->holders; });
    handle->Complete(LoadInto(*entry, location, type));
    return handle;
}

// Loads a file that is already present right here, but hands the asset over through the main
// thread queue, so the returned handle is not done yet when the caller gets it.
std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(const std::string& location, std::type_index type) {
    if (IsNeedDownloadFromRemote(location)) return LoadAfterDownload(location, type);
    std::shared_ptr<AssetHandle> handle = LoadAssetSync(location, type);
    Object* asset = handle->AssetObject();
    // The outer handle's release callback keeps the inner one alive, so the asset stays held until
    // the caller lets go.
    auto pending = std::make_shared<AssetHandle>([handle] { handle->Release(); });
    // Weak, so the queued call doesn't prolong a handle the caller has dropped; it then does
    // nothing.
    std::weak_ptr<AssetHandle> waiting = pending;
    Ref<Object> kept = asset;
    Engine::RunOnMainThread([waiting, kept] {
        if (auto handle = waiting.lock()) handle->Complete(kept.get());
    });
    return pending;
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAfterDownload(const std::string& location, std::type_index type) {
    // A slot shared by the release callback and the download callback. It is empty until the
    // download ends, so a release before that has no inner handle to give back.
    auto loaded = std::make_shared<std::shared_ptr<AssetHandle>>();
    auto pending = std::make_shared<AssetHandle>([loaded] {
        if (*loaded) (*loaded)->Release();
    });
    std::weak_ptr<AssetHandle> waiting = pending;
    // The manifest and the file exist here, because LoadAssetAsync comes this way only after
    // IsNeedDownloadFromRemote has found both.
    const std::string fileName = manifest_->FileOfAsset(location)->name;
    Fetch& fetch = fetching_[fileName];
    fetch.waiting.push_back([name = name_, waiting, loaded, location, type](bool succeeded) {
        std::shared_ptr<AssetHandle> handle = waiting.lock();
        // Nobody waits for this asset any more, so it isn't loaded.
        if (!handle) return;
        // Looked up by name instead of keeping a pointer, since the package may be gone by the
        // time the download ends.
        AssetPackage* package = succeeded ? Find(name) : nullptr;
        if (package) *loaded = package->LoadAssetSync(location, type);
        handle->Complete(*loaded ? (*loaded)->AssetObject() : nullptr);
    });
    // Only the first request for a file starts its download; later ones have just joined the
    // waiting list above.
    if (!fetch.downloader) {
        fetch.downloader = CreateBundleDownloader({location}, {});
        // Set before the download begins, so that its end can't be missed.
        fetch.downloader->onDownloadOver = [name = name_, fileName](bool succeeded) {
            if (AssetPackage* package = Find(name)) package->EndFetch(fileName, succeeded);
        };
        fetch.downloader->BeginDownload();
    }
    return pending;
}

void AssetPackage::EndFetch(const std::string& fileName, bool succeeded) {
    auto found = fetching_.find(fileName);
    if (found == fetching_.end()) return;
    // Taken out and erased before anything is resumed: a resumed caller may ask for the same file
    // again and then starts a new fetch instead of joining the ended one.
    std::vector<std::function<void(bool)>> waiting = std::move(found->second.waiting);
    fetching_.erase(found);
    if (!succeeded) Debug::LogWarning("asset package " + name_ + ": " + fileName + " could not be downloaded");
    // Runs after a failure too, so that waiting handles complete without an asset and don't stay
    // pending.
    for (const auto& resume : waiting) resume(succeeded);
}

void AssetPackage::UnloadUnusedAssets() {
    UnloadUnusedWhere([](const std::string&) { return true; });
}

void AssetPackage::TryUnloadUnusedAsset(const std::string& location) {
    UnloadUnusedWhere([&location](const std::string& loaded) { return loaded == location; });
}

// Matches by location alone: a location loaded as two types loses both entries if neither is held.
void AssetPackage::UnloadUnusedWhere(const std::function<bool(const std::string&)>& matches) {
    std::erase_if(loaded_, [&matches](const auto& item) {
        const Loaded& entry = *item.second;
        // A held entry stays even when it matches.
        if (entry.holders > 0 || !matches(item.first.first)) return false;
        if (!entry.owned && entry.asset) Object::DestroyImmediate(entry.asset.get());
        return true;
    });
}

std::shared_ptr<AssetOperation> AssetPackage::ClearUnusedCacheFiles() {
    if (params_.mode != PackagePlayMode::Host || !manifest_) return Ended();
    const fs::path root = params_.cacheFolder;
    std::error_code error;
    // Collected first and removed after the walk, so the folder isn't changed while the iterator
    // is reading it.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Relative to the cache folder and with forward slashes on every platform, the form in
        // which it is compared with the manifest's names.
        const std::string name = fs::relative(it->path(), root, error).generic_string();
        if (name != name_ + ".manifest.json" && !manifest_->FindFile(name)) stale.push_back(it->path());
    }
    for (const fs::path& file : stale) fs::remove(file, error);
    return Ended();
}

} // namespace engine
