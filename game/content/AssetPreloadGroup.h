#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Game {

// Stand-in for a scene logic's set of assets to preload until its subsystem is built.
class AssetPreloadGroup {
public:
    // Loads each path not yet loaded, one per frame.
    engine::Routine Load(std::function<void(float)> progress);
    void ReleaseAll();

    std::set<std::string> paths;

private:
    std::map<std::string, engine::Object*> loaded_;
};

} // namespace Game
