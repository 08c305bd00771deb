#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the server inbox module until its subsystem is built.
class InboxMgr : public Singleton<InboxMgr> {
public:
    void Init() { PlaceholderCalls::Record("InboxMgr.Init"); }
};

} // namespace Game
