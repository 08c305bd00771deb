/*
 * Keeps one week score reward as plain fields and lists them with their JSON keys for a visitor.
 * The id is visited without a policy, the other fields with WhenSet.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/WeekTaskKeys.h"

#include <cstdint>

namespace Game {

// One week score reward: its threshold, the drawn reward and whether it was claimed.
class WeekTaskEntry : public JsonModelData<WeekTaskEntry> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = WeekTaskKeys;
        using WhenSet = JsonRecord::WhenSet;
        visit(Keys::weekTaskID, self.weekTaskID);
        // WeekTaskData names this score, not weekTaskID, as the key of its weekTaskDic records, so
        // two rewards of one week need different thresholds.
        visit(Keys::weekTaskScore, self.weekTaskScore, WhenSet{});
        visit(Keys::weekRewardType, self.weekRewardType, WhenSet{});
        visit(Keys::weekRewardValue, self.weekRewardValue, WhenSet{});
        visit(Keys::weekGetReward, self.weekGetReward, WhenSet{});
    }

    std::int32_t weekTaskID = 0;
    std::int32_t weekTaskScore = 0;
    std::int32_t weekRewardType = 0;
    std::int32_t weekRewardValue = 0;
    bool weekGetReward = false;
};

} // namespace Game
