#pragma once

#include "game/net/StatKey.h"

#include <cstdint>

namespace Game {

class PlayerData;
class PlayerMgr;
class UserDataManager;

// The player module, its data, the user data store and its statistics counters, as the features
// reach them; each is none (a counter 0) while its module does not exist.
class PlayerAccess {
public:
    static PlayerMgr* Player();
    static PlayerData* Data();
    static UserDataManager* Store();
    // A statistics counter.
    static std::int32_t Stat(StatKey key);
    // Adds one to a statistics counter; the new count.
    static std::int32_t AddStat(StatKey key);
};

} // namespace Game
