#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the gift pack module until its subsystem is built.
class GiftPackMgr : public Singleton<GiftPackMgr> {
public:
    void Init() { PlaceholderCalls::Record("GiftPackMgr.Init"); }
    void ResaveKeys() { PlaceholderCalls::Record("GiftPackMgr.ResaveKeys"); }
    void Tick() { PlaceholderCalls::Record("GiftPackMgr.Tick"); }
    bool IsVipActive() const { return false; }
};

} // namespace Game
