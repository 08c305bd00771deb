#pragma once

namespace Game {

// Key names of a wheel slot's saved reward.
class SpinRewardDataKeys {
public:
    static constexpr const char* id = "id";
    static constexpr const char* rewardType1 = "rewardType1";
    static constexpr const char* rewardVal1 = "rewardVal1";
    static constexpr const char* rewardType2 = "rewardType2";
    static constexpr const char* rewardVal2 = "rewardVal2";
};

} // namespace Game
