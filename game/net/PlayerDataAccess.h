#pragma once

#include "game/core/types/SyncDataKind.h"

namespace Game {

class PlayerData;

// The player data and the player module's dirty marks, as this subsystem reaches them.
class PlayerDataAccess {
public:
    // The local save's player data; none before the local save is initialised.
    static PlayerData* Data();
    // PlayerMgr.MarkDirty, when the player module exists.
    static void MarkDirty(SyncDataKind kind);
};

} // namespace Game
