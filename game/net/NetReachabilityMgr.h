#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the network reachability module until its subsystem is built.
class NetReachabilityMgr : public Singleton<NetReachabilityMgr> {
public:
    void Init(float interval) {
        pollInterval = interval;
        PlaceholderCalls::Record("NetReachabilityMgr.Init");
    }
    void Tick() { PlaceholderCalls::Record("NetReachabilityMgr.Tick"); }

    float pollInterval = 0.0f;
};

} // namespace Game
