/*
 * Reaches the player and the store through their singletons and turns a missing one into null or
 * 0, so callers have one check to make.
 */
#include "game/save/PlayerAccess.h"

#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"

namespace Game {

PlayerMgr* PlayerAccess::Player() { return PlayerMgr::Instance(); }

PlayerData* PlayerAccess::Data() {
    PlayerMgr* player = Player();
    return player ? player->GetPlayerData() : nullptr;
}

UserDataManager* PlayerAccess::Store() { return UserDataManager::Instance(); }

std::int32_t PlayerAccess::Stat(StatKey key) {
    const UserDataManager* store = Store();
    return store ? store->GetStatInt(key, 0, false, StoreCategory::Statistics) : 0;
}

std::int32_t PlayerAccess::AddStat(StatKey key) {
    UserDataManager* store = Store();
    if (!store) return 0;
    store->AddStatInt(key, 1, false, StoreCategory::Statistics);
    // Reads the counter back from the store, so the result is what the store now holds.
    return Stat(key);
}

} // namespace Game
