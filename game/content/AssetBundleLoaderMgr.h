#pragma once

#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Game {

// Loads bundles shipped in the streaming-assets folder, with the dependencies the platform manifest
// bundle "Android" lists; caches bundles and loaded assets by name. A bundle is a package folder
// "<folder>/<name>/" in the package form; the manifest bundle's asset "AssetBundleManifest" is a JSON
// object {"bundles": {name: [dependency, ...]}}.
class AssetBundleLoaderMgr : public engine::MonoBehaviour {
public:
    static AssetBundleLoaderMgr* Instance() { return instance_; }
    // Forgets the instance.
    static void ClearSingleton() { instance_ = nullptr; }

    // Unloads every bundle with its assets, empties both asset caches and forgets the manifest.
    void UnLoadAll();
    // Unloads the bundle keeping its loaded assets alive, and drops the name from both caches.
    void UnLoad(const std::string& bundleName);
    // Ignores the bundle and instantiates the path's template under the parent through ResourceMgr.
    engine::GameObject* LoadAssetBundle(const std::string& bundleName, const std::string& path,
                                        engine::Transform* parent);
    // The bundle's template of that name, its dependencies loaded first; none when missing.
    engine::Object* LoadAssetBundle(const std::string& bundleName, const std::string& assetName);
    // Instantiates, under the parent, the asset named after the path's lower-case file name from the
    // bundle of that name.
    template <class T>
    T* LoadAssetBundle(const std::string&, const std::string& path, engine::Transform* parent) {
        const std::string name = BundleNameOf(path);
        T* asset = dynamic_cast<T*>(LoadAsset(name, name, typeid(T)));
        return asset ? engine::Object::Instantiate(asset, parent) : nullptr;
    }
    // The bundle's asset of that name and type, not instantiated.
    template <class T>
    T* LoadAssetBundleNotInstantiate(const std::string& bundleName, const std::string& assetName) {
        return dynamic_cast<T*>(LoadAsset(bundleName, assetName, typeid(T)));
    }
    // The streaming-folder load: a cached asset, else the bundle named after the path's file name,
    // whose asset of the same name is cached and instantiated under the parent. None on failure.
    engine::GameObject* LoadAssetRequestBundle(const std::string& path, engine::Transform* parent);
    // A frame later, calls back with the bundle's template of that name (none when missing).
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                        std::function<void(engine::Object*)> callback);
    // A frame later, calls back with the asset of the type (none when missing or of another type).
    template <class T>
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, std::function<void(T*)> callback) {
        StartCoroutine(LoadLater(bundleName, assetName, typeid(T), [callback](engine::Object* asset) {
            if (callback) callback(dynamic_cast<T*>(asset));
        }));
    }
    // A frame later, loads the streaming-folder bundle named after the path's file name and calls
    // back with its asset of that name and type; a failed load logs and never calls back.
    template <class T>
    void LoadAssetRequest(const std::string& path, const std::string&, std::function<void(T*)> callback) {
        StartCoroutine(RequestLater(path, typeid(T), [callback](engine::Object* asset) {
            if (callback) callback(dynamic_cast<T*>(asset));
        }));
    }
    // Stores the asset in the second cache (flag true) or the request cache; none stores nothing.
    static void CacheAsset(const std::string& name, engine::Object* asset, bool flag);
    // The second cache's asset of the name, else the request cache's, else none.
    static engine::Object* FindCachedAsset(const std::string& name);

    // Loads the manifest bundle (once), every listed dependency not loaded yet, then the bundle.
    void LoadBundleWithDependencies(const std::string& bundleName);
    // The names of the loaded bundles, in name order.
    std::vector<std::string> LoadedBundles() const;
    bool HasManifest() const { return static_cast<bool>(manifest_); }
    // The streaming-assets folder joined with "/".
    static std::string StreamingFolder();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Dependencies = std::map<std::string, std::vector<std::string>>;

    engine::Routine LoadManifest();
    engine::Routine LoadLater(std::string bundleName, std::string assetName, std::type_index type,
                              std::function<void(engine::Object*)> callback);
    engine::Routine RequestLater(std::string path, std::type_index type, std::function<void(engine::Object*)> callback);
    engine::Object* LoadAsset(const std::string& bundleName, const std::string& assetName, std::type_index type);
    // The bundle from the folder (logged and none when it does not open).
    static std::unique_ptr<engine::AssetPackage> OpenBundle(const std::string& bundleName);
    engine::AssetPackage* LoadBundle(const std::string& bundleName);
    void LoadDependenciesByRequest(const std::string& bundleName);
    static std::unique_ptr<Dependencies> ReadManifest(engine::AssetPackage& bundle);
    static std::string BundleNameOf(const std::string& path);

    static inline AssetBundleLoaderMgr* instance_ = nullptr;
    static inline std::map<std::string, engine::Ref<engine::Object>> requestCache_;
    static inline std::map<std::string, engine::Ref<engine::Object>> secondCache_;

    std::map<std::string, std::unique_ptr<engine::AssetPackage>> bundles_;
    // Bundles unloaded while their assets stay alive.
    std::vector<std::unique_ptr<engine::AssetPackage>> retired_;
    std::unique_ptr<Dependencies> manifest_;
    std::unique_ptr<engine::AssetPackage> manifestBundle_;
};

} // namespace Game
