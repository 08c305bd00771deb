#include "game/net/PlayerDataAccess.h"

#include "game/core/PlaceholderCalls.h"

namespace Game {

PlayerDataAccess::State& PlayerDataAccess::state() {
    static State held;
    return held;
}

void PlayerDataAccess::MarkDirty(int part) { PlaceholderCalls::Record("PlayerMgr.MarkDirty(" + std::to_string(part) + ")"); }

std::int32_t PlayerDataAccess::UserId() { return state().userId; }

const std::string& PlayerDataAccess::Token() { return state().token; }

void PlayerDataAccess::SetIdentity(std::int32_t userId, std::string token) {
    state().userId = userId;
    state().token = std::move(token);
}

void PlayerDataAccess::SaveProfile() { PlaceholderCalls::Record("PlayerData.SavePart(0)"); }

void PlayerDataAccess::SaveAllWithStatCounters() {
    PlaceholderCalls::Record("PlayerData.SaveAll");
    PlaceholderCalls::Record("PlayerData.ResaveStatCounters");
}

ServerTimeData* PlayerDataAccess::ServerTime() { return state().serverTime.get(); }

ServerTimeData& PlayerDataAccess::CreateServerTime() {
    state().serverTime = std::make_unique<ServerTimeData>();
    return *state().serverTime;
}

void PlayerDataAccess::Reset() { state() = State{}; }

} // namespace Game
