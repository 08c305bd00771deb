#pragma once

#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"

namespace Game::Testing {

// The loader cache and the resource manager, as the boot component registers them first.
struct LoaderModules {
    ResLoadMgr loads;
    ResourceLoader resources;
};

} // namespace Game::Testing
