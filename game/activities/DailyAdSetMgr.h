#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the daily ad set module until its subsystem is built.
class DailyAdSetMgr : public Singleton<DailyAdSetMgr> {
public:
    void Init() { PlaceholderCalls::Record("DailyAdSetMgr.Init"); }
    void SyncUserData() { PlaceholderCalls::Record("DailyAdSetMgr.SyncUserData"); }
    bool IsActive() const { return false; }
    bool HasRewardLeft() const { return false; }
};

} // namespace Game
