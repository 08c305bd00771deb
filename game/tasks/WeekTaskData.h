#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"

#include <cstdint>

namespace Game {

// Saved state of the weekly tasks. The score entries stay in their JSON form until the task
// module reads them.
class WeekTaskData : public JsonModelData<WeekTaskData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("weekTaskTotalScore", self.weekTaskTotalScore);
        visit("weekTaskDic", self.weekTaskDic);
        visit("weekTaskOpenTime", self.weekTaskOpenTime, JsonRecord::Seconds{});
    }

    std::int32_t weekTaskTotalScore = 0;
    engine::Json weekTaskDic = engine::Json::array();
    engine::DateTime weekTaskOpenTime = engine::DateTime::MinValue;
};

} // namespace Game
