#pragma once

namespace Game {

// Key names of a saved week score reward.
class WeekTaskKeys {
public:
    static constexpr const char* weekTaskID = "weekTaskID";
    static constexpr const char* weekTaskScore = "weekTaskScore";
    static constexpr const char* weekRewardType = "weekRewardType";
    static constexpr const char* weekRewardValue = "weekRewardValue";
    static constexpr const char* weekGetReward = "weekGetReward";
};

} // namespace Game
