#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the server time module until its subsystem is built.
class ServerTimeMgr : public Singleton<ServerTimeMgr> {
public:
    void Init() { PlaceholderCalls::Record("ServerTimeMgr.Init"); }
    void Tick() { PlaceholderCalls::Record("ServerTimeMgr.Tick"); }
};

} // namespace Game
