#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the red-dot badge module until its subsystem is built.
class RedTipsMgr : public Singleton<RedTipsMgr> {
public:
    void Init() { PlaceholderCalls::Record("RedTipsMgr.Init"); }
    void Refresh() { PlaceholderCalls::Record("RedTipsMgr.Refresh"); }
};

} // namespace Game
