/*
 * Holds one set's progress and lists its saved fields once, in Fields, for the JSON base class to
 * visit.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/SetDataKeys.h"

#include <cstdint>

namespace Game {

// Progress of one owned set.
class SetData : public JsonModelData<SetData> {
public:
    // Self may be a const or a mutable record, so one list fits both. A new saved field needs a
    // key in SetDataKeys and a visit line here.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = SetDataKeys;
        visit(Keys::setID, self.setID);
        visit(Keys::modelIndex, self.modelIndex, JsonRecord::WhenSet{});
        visit(Keys::stageID, self.stageID, JsonRecord::WhenSet{});
        visit(Keys::isUnlock, self.isUnlock, JsonRecord::WhenSet{});
        visit(Keys::isFinish, self.isFinish, JsonRecord::WhenSet{});
        visit(Keys::passTimes, self.passTimes, JsonRecord::WhenSet{});
        visit(Keys::maxPassTimes, self.maxPassTimes, JsonRecord::WhenSet{});
        visit(Keys::isGetReward, self.isGetReward, JsonRecord::WhenSet{});
    }
    // Unfinished first, then fewer completions, fewer parts, smaller id.
    std::int32_t CompareTo(const SetData& other) const;

    std::int32_t setID = 0;
    std::int32_t modelIndex = 0;
    std::int32_t stageID = 0;
    bool isUnlock = false;
    bool isFinish = false;
    std::int32_t passTimes = 0;
    // CompareTo ranks by this count and leaves passTimes out.
    std::int32_t maxPassTimes = 0;
    bool isGetReward = false;
};

} // namespace Game
