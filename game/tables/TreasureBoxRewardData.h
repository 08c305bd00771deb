#pragma once

namespace Game {

// One random entry of a treasure box's reward text: item type, weight and count bounds.
struct TreasureBoxRewardData {
    int rewardType = 0;
    float rewardRate = 0.0f;
    int rewardMinCount = 0;
    int rewardMaxCount = 0;
};

} // namespace Game
