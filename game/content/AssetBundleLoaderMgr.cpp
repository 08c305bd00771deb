/*
 * Opens packages from the streaming folder and hands out their assets, opening the dependencies
 * listed in the manifest first. The bundle path keeps packages by name in bundles_ and reuses
 * them; the request path opens a fresh package and parks it in retired_, and its synchronous form
 * also remembers the asset by name. Both paths share the manifest, the dependency entries in
 * bundles_ and TryOpen. An asset relies on its package staying open, so packages whose assets were
 * handed out move to retired_ instead of being destroyed.
 */
#include "game/content/AssetBundleLoaderMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "game/content/ResourceMgr.h"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

constexpr const char* kManifestBundle = "Android";
constexpr const char* kManifestAsset = "AssetBundleManifest";

// The first asset of the location loaded as the type; the bundle keeps it alive.
engine::Object* LoadFrom(engine::AssetPackage& bundle, const std::string& location, std::type_index type) {
    std::shared_ptr<engine::AssetHandle> handle = bundle.LoadAssetSync(location, type);
    engine::Object* asset = handle->AssetObject();
    handle->Release();
    return asset;
}

// The bundle of the name in the streaming folder, or none with the reason.
std::unique_ptr<engine::AssetPackage> TryOpen(const std::string& name, std::string& error) {
    // The name becomes part of a folder path below, so it has to pass as a plain file name before
    // a package is created.
    if (!engine::PackageManifest::IsSafeFileName(name)) {
        error = "not a bundle name";
        return nullptr;
    }
    auto bundle = std::make_unique<engine::AssetPackage>(name);
    engine::AssetPackage::InitParameters params;
    params.mode = engine::PackagePlayMode::Offline;
    params.shippedFolder = AssetBundleLoaderMgr::StreamingFolder() + name;
    std::shared_ptr<engine::AssetOperation> step = bundle->Initialize(params);
    // The version is asked for only after initialization succeeds, so a null version below means
    // that initialization failed and step still holds its error.
    std::shared_ptr<engine::PackageTextRequest> version =
        step->Succeeded() ? bundle->RequestPackageVersion(0) : nullptr;
    // From here step stands for the manifest update, so the one check on step below covers both
    // initialization and update. A failed version request is reported from version itself, because
    // step would still read as succeeded.
    if (version && version->Succeeded()) step = bundle->UpdatePackageManifest(version->Text(), 0);
    if (version && !version->Succeeded())
        error = version->Error();
    else if (!step->Succeeded())
        error = step->Error();
    else
        return bundle;
    return nullptr;
}

void Put(std::map<std::string, engine::Ref<engine::Object>>& cache, const std::string& name, engine::Object* asset) {
    // A missing asset is not stored, so a failed load leaves no entry and an earlier entry of that
    // name stays.
    if (asset) cache[name] = asset;
}

engine::Object* Get(const std::map<std::string, engine::Ref<engine::Object>>& cache, const std::string& name) {
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : found->second.get();
}

// The cast gives null for a null asset as well as for one that is not a GameObject, so callers
// need not check the asset first.
engine::GameObject* InstantiateCopy(engine::Object* asset, engine::Transform* parent) {
    auto* original = dynamic_cast<engine::GameObject*>(asset);
    return original ? engine::Object::Instantiate(original, parent) : nullptr;
}

} // namespace

std::string AssetBundleLoaderMgr::StreamingFolder() { return engine::Application::streamingAssetsPath() + "/"; }

void AssetBundleLoaderMgr::Awake() {
    // The manager that woke last becomes the instance.
    instance_ = this;
    StartCoroutine(LoadManifest());
    DontDestroyOnLoad(gameObject());
}

void AssetBundleLoaderMgr::OnDestroy() {
    // A manager that has already been replaced must not clear its successor's registration.
    if (instance_ == this) instance_ = nullptr;
}

engine::Routine AssetBundleLoaderMgr::LoadManifest() {
    // An on-demand load may have opened the manifest bundle already, and then manifest_ needs no
    // second reading.
    if (manifestBundle_) co_return;
    // The streaming folder is local: the bundle opens a frame later instead of over a request.
    co_await engine::NextFrame();
    std::string error;
    std::unique_ptr<engine::AssetPackage> bundle = TryOpen(kManifestBundle, error);
    const std::string where = StreamingFolder() + "/" + kManifestBundle;
    if (!bundle) {
        engine::Debug::Log("Failed to load AssetBundle: " + where + ", Error: " + error);
        co_return;
    }
    // The package closes when this routine ends. That is fine for manifest_, which holds copied
    // strings and nothing owned by the package.
    manifest_ = ReadManifest(*bundle);
}

// Turns the manifest's JSON into a map from bundle name to dependency names, or gives null when
// the text or its "bundles" object is missing or malformed. Single bad entries do not reject the
// manifest: {"bundles": {"a": ["b", 3], "c": 5}} gives a with [b] and c with an empty list.
std::unique_ptr<AssetBundleLoaderMgr::Dependencies> AssetBundleLoaderMgr::ReadManifest(engine::AssetPackage& bundle) {
    auto* text = dynamic_cast<engine::TextAsset*>(LoadFrom(bundle, kManifestAsset, typeid(engine::TextAsset)));
    if (!text) return nullptr;
    engine::Result<engine::Json> document = engine::ParseJson(text->text);
    if (!document || !document.Value().is_object() || !document.Value().contains("bundles") ||
        !document.Value()["bundles"].is_object())
        return nullptr;
    auto dependencies = std::make_unique<Dependencies>();
    for (const auto& [name, listed] : document.Value()["bundles"].items()) {
        std::vector<std::string>& names = (*dependencies)[name];
        if (listed.is_array())
            for (const engine::Json& each : listed)
                if (each.is_string()) names.push_back(each.get<std::string>());
    }
    return dependencies;
}

std::unique_ptr<engine::AssetPackage> AssetBundleLoaderMgr::OpenBundle(const std::string& bundleName) {
    std::string error;
    std::unique_ptr<engine::AssetPackage> bundle = TryOpen(bundleName, error);
    if (!bundle)
        engine::Debug::Log(
            engine::Format("Failed to load AssetBundle: {0}, Error: {1}", StreamingFolder() + bundleName, error));
    return bundle;
}

// Dependencies are followed one level deep: a dependency is opened, but its own list is not looked
// up. Without a manifest the bundle is still opened, just without its dependencies.
void AssetBundleLoaderMgr::LoadBundleWithDependencies(const std::string& bundleName) {
    if (!manifestBundle_) {
        manifestBundle_ = OpenBundle(kManifestBundle);
        if (manifestBundle_) manifest_ = ReadManifest(*manifestBundle_);
    }
    if (manifest_) {
        const auto listed = manifest_->find(bundleName);
        if (listed != manifest_->end())
            for (const std::string& dependency : listed->second)
                if (!bundles_.count(dependency)) bundles_[dependency] = OpenBundle(dependency);
    }
    if (!bundles_.count(bundleName)) bundles_[bundleName] = OpenBundle(bundleName);
}

engine::AssetPackage* AssetBundleLoaderMgr::LoadBundle(const std::string& bundleName) {
    LoadBundleWithDependencies(bundleName);
    // The entry exists after the call above, so the index adds nothing; it gives null when the
    // open failed.
    return bundles_[bundleName].get();
}

// Unlike LoadBundleWithDependencies, this does not open the manifest itself. Until manifest_ has
// been read, a request goes on without its dependencies.
void AssetBundleLoaderMgr::LoadDependenciesByRequest(const std::string& bundleName) {
    if (!manifest_) return;
    const auto listed = manifest_->find(bundleName);
    if (listed == manifest_->end()) return;
    for (const std::string& dependency : listed->second)
        if (!bundles_.count(dependency)) bundles_[dependency] = OpenBundle(dependency);
}

engine::Object* AssetBundleLoaderMgr::LoadAsset(const std::string& bundleName, const std::string& assetName,
                                                std::type_index type) {
    engine::AssetPackage* bundle = LoadBundle(bundleName);
    return bundle ? LoadFrom(*bundle, assetName, type) : nullptr;
}

engine::GameObject* AssetBundleLoaderMgr::LoadAssetBundle(const std::string&, const std::string& path,
                                                          engine::Transform* parent) {
    return ResourceMgr::InstantiateShared(path, parent);
}

engine::Object* AssetBundleLoaderMgr::LoadAssetBundle(const std::string& bundleName, const std::string& assetName) {
    return LoadAsset(bundleName, assetName, typeid(engine::GameObject));
}

// The lower-case file name serves as bundle name, asset name and cache key at once, so two paths
// with the same file name in different folders share one cached asset.
engine::GameObject* AssetBundleLoaderMgr::LoadAssetRequestBundle(const std::string& path, engine::Transform* parent) {
    const std::string name = BundleNameOf(path);
    if (engine::Object* cached = FindCachedAsset(name)) return InstantiateCopy(cached, parent);
    LoadDependenciesByRequest(name);
    // This opens a package of its own, even when bundles_ already holds one of that name.
    std::unique_ptr<engine::AssetPackage> bundle = OpenBundle(name);
    if (!bundle) return nullptr;
    engine::Object* asset = LoadFrom(*bundle, name, typeid(engine::GameObject));
    // The request ends here; its bundle stays open for the asset it gave.
    retired_.push_back(std::move(bundle));
    // A null asset is not cached, so the next call opens the bundle again.
    CacheAsset(name, asset, false);
    return InstantiateCopy(asset, parent);
}

void AssetBundleLoaderMgr::LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                          std::function<void(engine::Object*)> callback) {
    StartCoroutine(LoadLater(bundleName, assetName, typeid(engine::GameObject), std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references to the caller's strings could dangle after the first wait.
engine::Routine AssetBundleLoaderMgr::LoadLater(std::string bundleName, std::string assetName, std::type_index type,
                                                std::function<void(engine::Object*)> callback) {
    engine::AssetPackage* bundle = LoadBundle(bundleName);
    std::shared_ptr<engine::AssetHandle> handle = bundle ? bundle->LoadAssetAsync(assetName, type) : nullptr;
    if (handle) {
        // The wait's lambda holds its own share of the handle, which keeps the handle alive while
        // the routine is suspended.
        engine::RoutineWait loaded = engine::WaitUntil([handle] { return handle->IsDone(); });
        co_await loaded;
    }
    // The callback runs before the release, while the handle still holds the asset. It also runs
    // with null when the bundle did not open, so a caller waiting for an answer gets one.
    if (callback) callback(handle ? handle->AssetObject() : nullptr);
    if (handle) handle->Release();
}

engine::Routine AssetBundleLoaderMgr::RequestLater(std::string path, std::type_index type,
                                                   std::function<void(engine::Object*)> callback) {
    const std::string name = BundleNameOf(path);
    engine::Debug::Log("LoadAssetRequest abName = " + name);
    engine::Debug::Log("LoadAssetRequest resName = " + name);
    LoadDependenciesByRequest(name);
    const std::string where = StreamingFolder() + name;
    engine::Debug::Log("LoadAssetRequest path = " + where);
    co_await engine::NextFrame();
    std::string error;
    std::unique_ptr<engine::AssetPackage> bundle = TryOpen(name, error);
    if (!bundle) {
        engine::Debug::LogError("LoadAssetRequest Failed to load AssetBundle: " + where + ", Error: " + error);
    } else {
        engine::Debug::Log("LoadAssetRequest assetBundle  is not null ");
        engine::Debug::LogError("LoadAssetRequest Success to load AssetBundle: " + where);
        engine::Object* asset = LoadFrom(*bundle, name, type);
        // The manager takes ownership before the callback runs; otherwise the package would close
        // at the end of this routine while the receiver may still use the asset.
        retired_.push_back(std::move(bundle));
        if (callback) callback(asset);
    }
    engine::Debug::Log("LoadAssetRequest assetBundle  is error ");
}

void AssetBundleLoaderMgr::CacheAsset(const std::string& name, engine::Object* asset, bool flag) {
    Put(flag ? secondCache_ : requestCache_, name, asset);
}

// Both caches are static, so what they hold is shared between managers and is not cleared when one
// is destroyed.
engine::Object* AssetBundleLoaderMgr::FindCachedAsset(const std::string& name) {
    engine::Object* second = Get(secondCache_, name);
    return second ? second : Get(requestCache_, name);
}

// This also drops retired_, ending the life of packages that UnLoad had kept open for their
// assets. With the manifest bundle gone, the next LoadBundleWithDependencies reads the manifest
// afresh.
void AssetBundleLoaderMgr::UnLoadAll() {
    bundles_.clear();
    retired_.clear();
    requestCache_.clear();
    secondCache_.clear();
    manifest_.reset();
    manifestBundle_.reset();
}

void AssetBundleLoaderMgr::UnLoad(const std::string& bundleName) {
    const auto found = bundles_.find(bundleName);
    if (found != bundles_.end()) {
        // Moving the package keeps it open for assets in use, while erasing its entry makes the
        // next load open a new one. A null entry from a failed open is simply erased, which allows
        // another try.
        if (found->second) retired_.push_back(std::move(found->second));
        bundles_.erase(found);
    }
    requestCache_.erase(bundleName);
    secondCache_.erase(bundleName);
}

std::vector<std::string> AssetBundleLoaderMgr::LoadedBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : bundles_)
        if (bundle) names.push_back(name);
    return names;
}

std::string AssetBundleLoaderMgr::BundleNameOf(const std::string& path) {
    // For "Prefabs/UI/MyPanel" the last slash is at 10, so the name starts at 11 and ends up as
    // "mypanel". A path without a slash is used whole.
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace Game
