/*
 * Gets the player data from the local save and passes change marks to the player manager if one
 * exists.
 */
#include "game/net/PlayerDataAccess.h"

#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"

namespace Game {

PlayerData* PlayerDataAccess::Data() { return LocalSave::Instance().GetPlayerData(); }

void PlayerDataAccess::MarkDirty(SyncDataKind kind) {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->MarkDirty(kind);
}

} // namespace Game
