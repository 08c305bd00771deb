#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the energy module until its subsystem is built.
class PowerMgr : public Singleton<PowerMgr> {
public:
    void Init() { PlaceholderCalls::Record("PowerMgr.Init"); }
};

} // namespace Game
