#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the player module until its subsystem is built.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    void Init() { PlaceholderCalls::Record("PlayerMgr.Init"); }
    void Tick() { PlaceholderCalls::Record("PlayerMgr.Tick"); }
    // No local save file is imported yet.
    bool ImportLocalSave() { PlaceholderCalls::Record("PlayerMgr.ImportLocalSave"); return false; }
};

} // namespace Game
