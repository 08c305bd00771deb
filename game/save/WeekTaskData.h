#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"
#include "game/core/records/RecordMap.h"
#include "game/save/WeekTaskDataKeys.h"
#include "game/save/WeekTaskEntry.h"

#include <cstdint>

namespace Game {

// Saved state of the week: its score, the score rewards by threshold and when the week
// tasks first opened.
class WeekTaskData : public JsonModelData<WeekTaskData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = WeekTaskDataKeys;
        visit(Keys::weekTaskTotalScore, self.weekTaskTotalScore);
        visit(Keys::weekTaskOpenTime, self.weekTaskOpenTime, JsonRecord::Seconds{});
        visit(Keys::weekTaskDic, self.weekTaskDic, JsonRecord::Records<&WeekTaskEntry::weekTaskScore>{});
    }

    // A new week: no score and no rewards; the opening time stays.
    void Reset();

    std::int32_t weekTaskTotalScore = 0;
    RecordMap<WeekTaskEntry> weekTaskDic;
    engine::DateTime weekTaskOpenTime = engine::DateTime::MinValue;
};

} // namespace Game
