/*
 * Adds up frame time until a poll is due, then raises the event if the reachability differs from
 * the last one seen.
 */
#include "game/net/NetReachabilityMgr.h"

#include "engine/core/Time.h"
#include "game/core/utils/GameUtils.h"

namespace Game {

void NetReachabilityMgr::Init(float interval) {
    pollInterval = interval;
    lastReachable = IsReachable();
}

bool NetReachabilityMgr::IsReachable() { return GameUtils::IsNetworkReachable(); }

void NetReachabilityMgr::Tick() {
    pollAccumulator += engine::Time::deltaTime();
    if (pollAccumulator < pollInterval) return;
    // Keeps the overshoot: at an interval of 1, a sum of 1.25 leaves 0.25 towards the next poll.
    pollAccumulator -= pollInterval;
    const bool reachable = IsReachable();
    // Listeners run while lastReachable still holds the old state.
    if (reachable != lastReachable) reachabilityChanged.Raise(reachable);
    lastReachable = reachable;
}

} // namespace Game
