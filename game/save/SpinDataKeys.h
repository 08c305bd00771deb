/*
 * Gives SpinData::Fields the names under which the wheel's members are saved.
 */
#pragma once

namespace Game {

// Key names of the spin wheel's saved state.
class SpinDataKeys {
public:
    static constexpr const char* id = "id";
    static constexpr const char* spinID = "spinID";
    static constexpr const char* allBuyCount = "allBuyCount";
    // The spelling is part of the saved format: with another string, counts stored under this name
    // would no longer be found.
    static constexpr const char* todatSpinCount = "todatSpinCount";
    static constexpr const char* endTime = "endTime";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* isOpen = "isOpen";
    static constexpr const char* rewardIdList = "rewardIdList";
    static constexpr const char* rewardFirstList = "rewardFirstList";
    static constexpr const char* rewardFreeList = "rewardFreeList";
    static constexpr const char* rewardDic = "rewardDic";
};

} // namespace Game
