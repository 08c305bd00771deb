#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the window manager until its subsystem is built.
class UIMgr : public Singleton<UIMgr> {
public:
    void Tick() { PlaceholderCalls::Record("UIMgr.Tick"); }
};

} // namespace Game
