#include "game/tasks/GuideMgr.h"

#include "game/save/PlayerMgr.h"

namespace Game {

bool GuideMgr::IsEarlyPlayerLevel() const {
    constexpr int kFirstLateLevel = 6;
    PlayerMgr* player = PlayerMgr::Instance();
    return player && player->GetPlayerLevel() < kFirstLateLevel;
}

} // namespace Game
