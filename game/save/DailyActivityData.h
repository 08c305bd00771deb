#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the daily activity.
class DailyActivityData : public JsonModelData<DailyActivityData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("days", self.days);
        visit("stageCount", self.stageCount);
        visit("addCount", self.addCount);
        visit("startTime", self.startTime, JsonRecord::Seconds{});
        visit("endTime", self.endTime, JsonRecord::Seconds{});
        visit("isFinish", self.isFinish);
        visit("isOpen", self.isOpen);
        visit("rewardPosList", self.rewardPosList);
    }

    std::int32_t id = 0;
    std::int32_t days = 0;
    std::int32_t stageCount = 0;
    std::int32_t addCount = 0;
    engine::DateTime startTime = engine::DateTime::MinValue;
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardPosList;
};

} // namespace Game
