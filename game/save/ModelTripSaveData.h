/*
 * Lists the model-trip fields with their keys for a visitor, which lets one description serve
 * reading and writing. The end time is visited in seconds form, the counts and flags carry
 * WhenSet, and the id and position list use the visitor's default form.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"
#include "game/save/ModelTripDataKeys.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the model-trip activity: the current stage, its pieces and the rewarded
// positions.
class ModelTripSaveData : public JsonModelData<ModelTripSaveData> {
public:
    // Self may be a const or a mutable record, so one list serves both directions.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = ModelTripDataKeys;
        visit(Keys::id, self.id);
        visit(Keys::endTime, self.endTime, JsonRecord::Seconds{});
        visit(Keys::modelCount, self.modelCount, JsonRecord::WhenSet{});
        visit(Keys::addCount, self.addCount, JsonRecord::WhenSet{});
        visit(Keys::isFinish, self.isFinish, JsonRecord::WhenSet{});
        visit(Keys::isOpen, self.isOpen, JsonRecord::WhenSet{});
        visit(Keys::rewardPosList, self.rewardPosList);
    }

    std::int32_t id = 0;
    std::int32_t modelCount = 0;
    std::int32_t addCount = 0;
    // MinValue stands here until an end time is set or read.
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardPosList;
};

} // namespace Game
