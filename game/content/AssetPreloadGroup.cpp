/*
 * Collects distinct paths, requests them one per frame and keeps the handles until ReleaseAll.
 */
#include "game/content/AssetPreloadGroup.h"

namespace Game {

void AssetPreloadGroup::Add(const std::string& path) {
    if (!path.empty()) paths_.insert(path);
}

engine::Routine AssetPreloadGroup::LoadAll(std::function<void(float)>) {
    for (const std::string& path : paths_) {
        // Paths already requested are skipped, so a repeated call picks up just the new ones.
        if (loaded_.contains(path)) continue;
        ResourceMgr* resources = ResourceMgr::Instance();
        if (!resources) co_return;
        loaded_[path] = resources->LoadAssetAsync<engine::GameObject>(path);
        co_await engine::WaitForEndOfFrame();
    }
}

void AssetPreloadGroup::ReleaseAll() {
    if (ResourceMgr* resources = ResourceMgr::Instance())
        for (const auto& [path, handle] : loaded_) resources->ReleaseAsset(handle);
    // The paths stay, so a later LoadAll requests them again.
    loaded_.clear();
}

} // namespace Game
