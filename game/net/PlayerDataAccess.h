#pragma once

#include "game/net/ServerTimeData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

// What this subsystem reads and changes of the player module and its player data: the
// dirty marks, the profile's server identity, the server time record and the bulk saves of
// the first-run fill. Until the player module is built these calls are recorded as
// placeholder calls and the state is held here.
class PlayerDataAccess {
public:
    // Saved parts, numbered as the player module numbers them.
    static constexpr int kNoPart = -1;
    static constexpr int kPlayerInfoPart = 0;
    static constexpr int kServerTimePart = 1;

    // PlayerMgr.MarkDirty: marks the player data changed and queues the part (none for kNoPart).
    static void MarkDirty(int part);

    static std::int32_t UserId();
    static const std::string& Token();
    static void SetIdentity(std::int32_t userId, std::string token);
    // PlayerData.SavePart(PlayerInfo).
    static void SaveProfile();
    // PlayerData.SaveAll and PlayerData.ResaveStatCounters.
    static void SaveAllWithStatCounters();

    // The player data's server time record; none until created.
    static ServerTimeData* ServerTime();
    static ServerTimeData& CreateServerTime();

    // Drops the held state (a new run in tests).
    static void Reset();

private:
    struct State {
        std::int32_t userId = 0;
        std::string token;
        std::unique_ptr<ServerTimeData> serverTime;
    };
    static State& state();
};

} // namespace Game
