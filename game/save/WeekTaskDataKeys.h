#pragma once

namespace Game {

// Key names of the saved week score state.
class WeekTaskDataKeys {
public:
    static constexpr const char* weekTaskTotalScore = "weekTaskTotalScore";
    static constexpr const char* weekTaskDic = "weekTaskDic";
    static constexpr const char* weekTaskOpenTime = "weekTaskOpenTime";
};

} // namespace Game
