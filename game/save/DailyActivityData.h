/*
 * Describes the daily activity record as one list of key and field pairs that a visitor walks, so
 * code that reads and code that writes can share the same keys. A third argument selects a special
 * form for a field, such as seconds for the dates; fields without one use the visitor's default.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"
#include "game/save/DailyActivityDataKeys.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the daily activity's current stage: its row, points and claimed reward steps.
class DailyActivityData : public JsonModelData<DailyActivityData> {
public:
    // Self is a template parameter so that the same list accepts both a const record and one that
    // is to be filled.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = DailyActivityDataKeys;
        visit(Keys::id, self.id);
        visit(Keys::endTime, self.endTime, JsonRecord::Seconds{});
        visit(Keys::days, self.days, JsonRecord::WhenSet{});
        visit(Keys::stageCount, self.stageCount, JsonRecord::WhenSet{});
        visit(Keys::addCount, self.addCount, JsonRecord::WhenSet{});
        visit(Keys::isFinish, self.isFinish, JsonRecord::WhenSet{});
        visit(Keys::isOpen, self.isOpen, JsonRecord::WhenSet{});
        visit(Keys::rewardPosList, self.rewardPosList);
        // Uses the same seconds form as endTime, but wrapped in ReadOnly.
        visit(Keys::startTime, self.startTime, JsonRecord::ReadOnly<JsonRecord::Seconds>{});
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
