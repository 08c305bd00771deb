/*
 * Names the battle pass fields for the visitor in BattlePassData; its ToJson and FromJson spell
 * the same strings out as literals, so a renamed key must change there too.
 */
#pragma once

namespace Game {

// Key names of a battle pass's saved state.
class BattlePassDataKeys {
public:
    static constexpr const char* id = "id";
    static constexpr const char* level = "level";
    static constexpr const char* exp = "exp";
    static constexpr const char* getExp = "getExp";
    static constexpr const char* endTime = "endTime";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* isBuy = "isBuy";
    static constexpr const char* isOpen = "isOpen";
    static constexpr const char* rewardLevelList = "rewardLevelList";
};

} // namespace Game
