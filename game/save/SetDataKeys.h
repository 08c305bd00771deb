/*
 * Gives SetData::Fields the names under which a set's members are saved.
 */
#pragma once

namespace Game {

// Key names of the per-set record.
class SetDataKeys {
public:
    static constexpr const char* setID = "setID";
    static constexpr const char* modelIndex = "modelIndex";
    static constexpr const char* stageID = "stageID";
    // The saved name differs from the constant's; changing the string would orphan values already
    // stored under it.
    static constexpr const char* isUnlock = "is_unlock";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* passTimes = "passTimes";
    static constexpr const char* maxPassTimes = "maxPassTimes";
    static constexpr const char* isGetReward = "isGetReward";
};

} // namespace Game
