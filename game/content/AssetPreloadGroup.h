#pragma once

#include "engine/core/Routine.h"
#include "game/content/ResourceMgr.h"
#include "game/core/ScenePreload.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Game {

// A scene logic's asset paths, loaded before its scene and released with the logic.
class AssetPreloadGroup : public ScenePreload {
public:
    // A new empty group, as scene logics are given one.
    static std::unique_ptr<ScenePreload> Create() { return std::make_unique<AssetPreloadGroup>(); }

    void Add(const std::string& path) override;
    engine::Routine LoadAll(std::function<void(float)> progress) override;
    void ReleaseAll() override;

    const std::set<std::string>& Paths() const { return paths_; }

private:
    std::set<std::string> paths_;
    std::map<std::string, ResourceMgr::AssetRefPtr> loaded_;
};

} // namespace Game
