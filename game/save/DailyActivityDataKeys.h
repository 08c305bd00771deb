/*
 * Holds the key texts that DailyActivityData pairs with its fields; stored records are matched by
 * these texts, so changing one cuts the link to values saved under the old text.
 */
#pragma once

namespace Game {

// Key names of the daily activity record.
class DailyActivityDataKeys {
public:
    static constexpr const char* id = "id";
    static constexpr const char* days = "days";
    static constexpr const char* stageCount = "stageCount";
    static constexpr const char* addCount = "addCount";
    static constexpr const char* startTime = "startTime";
    static constexpr const char* endTime = "endTime";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* isOpen = "isOpen";
    static constexpr const char* rewardPosList = "rewardPosList";
};

} // namespace Game
