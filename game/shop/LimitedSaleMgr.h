#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the limited set sale module until its subsystem is built.
class LimitedSaleMgr : public Singleton<LimitedSaleMgr> {
public:
    void Init() { PlaceholderCalls::Record("LimitedSaleMgr.Init"); }
    // Set once the sale has refreshed its sets.
    bool refreshed = false;
};

} // namespace Game
