#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the tutorial guide until its subsystem is built.
class GuideMgr : public Singleton<GuideMgr> {
public:
    void Tick() { PlaceholderCalls::Record("GuideMgr.Tick"); }
};

} // namespace Game
