#pragma once

#include "engine/text/Event.h"
#include "game/core/Singleton.h"

#include <utility>

namespace Game {

// Polls the device's internet reachability at a fixed interval of scaled time and raises an
// event when it changes.
class NetReachabilityMgr : public Singleton<NetReachabilityMgr> {
public:
    void Init(float interval);
    static bool IsReachable();
    void Tick();

    template <class... Handler>
    auto AddChangedListener(Handler&&... handler) {
        return reachabilityChanged.Add(std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    bool RemoveChangedListener(Handler&&... handler) {
        return reachabilityChanged.Remove(std::forward<Handler>(handler)...);
    }

    engine::Event<bool> reachabilityChanged;
    bool lastReachable = false;
    float pollInterval = 0.0f;
    float pollAccumulator = 0.0f;
};

} // namespace Game
