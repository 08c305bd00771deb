#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the timed-activity module until its subsystem is built.
class ActivityMgr : public Singleton<ActivityMgr> {
public:
    void Init() { PlaceholderCalls::Record("ActivityMgr.Init"); }
};

} // namespace Game
