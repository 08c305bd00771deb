#pragma once

namespace Game {

// Key names of a card-choice pick.
class CardBoxRewardKeys {
public:
    static constexpr const char* rewardType = "cardBoxRewardType";
    static constexpr const char* rewardCount = "cardBoxRewardCount";
};

} // namespace Game
