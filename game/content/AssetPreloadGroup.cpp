#include "game/content/AssetPreloadGroup.h"

#include "game/content/ResourceMgr.h"

namespace Game {

engine::Routine AssetPreloadGroup::Load(std::function<void(float)>) {
    for (const std::string& path : paths) {
        if (loaded_.contains(path))
            continue;
        ResourceMgr* resources = ResourceMgr::Instance();
        if (engine::Object* asset = resources ? resources->LoadAsset(path) : nullptr)
            loaded_[path] = asset;
        co_await engine::WaitForEndOfFrame();
    }
}

void AssetPreloadGroup::ReleaseAll() {
    PlaceholderCalls::Record("AssetPreloadGroup.ReleaseAll");
    loaded_.clear();
}

} // namespace Game
