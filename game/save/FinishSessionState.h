#pragma once

#include <cstdint>
#include <vector>

namespace Game {

// Result of the last finished part, read by the result screens; never saved.
class FinishSessionState {
public:
    // Back to the constructed values, except setID.
    void Reset();

    std::int32_t setID = 0;
    std::int32_t modelID = 0;
    std::int32_t stageID = 0;
    std::int32_t expGained = 0;
    std::int32_t likeGained = 0;
    std::int32_t keyGained = 0;
    std::int32_t bpExpGained = 0;
    std::int32_t bpCoinGained = 0;
    std::int32_t puzzleCoinGained = 0;
    std::int32_t setPassCount = 0;
    bool setFinished = false;
    bool modelFinishedBefore = true;
    bool levelUp = false;
    bool themeCompleted = false;
    std::vector<std::int32_t> unlockedThemeIDs;
    bool boxOnlyLevelReward = false;
    bool levelRewardClaimed = false;
};

} // namespace Game
