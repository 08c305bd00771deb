#pragma once

#include "engine/core/Routine.h"
#include "game/content/ResourceMgr.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Game {

// A scene logic's asset paths, loaded before its scene and released with the logic.
class AssetPreloadGroup {
public:
    // Adds a path; an empty or known path is ignored.
    void Add(const std::string& path);
    // Starts the load of each path not yet loaded, one per frame end; the progress callback is not called.
    engine::Routine LoadAll(std::function<void(float)> progress);
    // Gives every loaded handle back; the paths stay for a later LoadAll.
    void ReleaseAll();

    const std::set<std::string>& Paths() const { return paths_; }

private:
    std::set<std::string> paths_;
    std::map<std::string, ResourceMgr::AssetRefPtr> loaded_;
};

} // namespace Game
