/*
 * Holds one model's build progress and lists its saved fields once, in Fields, for the JSON base
 * class to visit. CopyFrom takes over another record's progress without touching this one's light
 * flag.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"
#include "game/save/StageDataKeys.h"

#include <cstdint>

namespace Game {

// Build progress of one model.
class StageData : public JsonModelData<StageData> {
public:
    // One list serves const and mutable records through Self. The visiting order differs from the
    // declaration order below, so check each new field for its own key and visit line.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = StageDataKeys;
        visit(Keys::modelID, self.modelID);
        visit(Keys::getTime, self.getTime, JsonRecord::Seconds{});
        visit(Keys::finishTime, self.finishTime, JsonRecord::Seconds{});
        visit(Keys::stageID, self.stageID, JsonRecord::WhenSet{});
        visit(Keys::finish, self.finish, JsonRecord::WhenSet{});
        visit(Keys::maxWaves, self.maxWaves, JsonRecord::WhenSet{});
        visit(Keys::finishWaves, self.finishWaves, JsonRecord::WhenSet{});
        visit(Keys::enterTimes, self.enterTimes, JsonRecord::WhenSet{});
        visit(Keys::isUnlock, self.isUnlock, JsonRecord::WhenSet{});
        visit(Keys::passTimes, self.passTimes, JsonRecord::WhenSet{});
        visit(Keys::maxPassTimes, self.maxPassTimes, JsonRecord::WhenSet{});
        visit(Keys::isLight, self.isLight, JsonRecord::WhenSet{});
    }
    // Every field but isLight.
    void CopyFrom(const StageData& other);

    std::int32_t modelID = 0;
    std::int32_t stageID = 0;
    bool finish = false;
    std::int32_t maxWaves = 0;
    std::int32_t finishWaves = 0;
    std::int32_t enterTimes = 0;
    bool isUnlock = false;
    std::int32_t passTimes = 0;
    std::int32_t maxPassTimes = 0;
    // Saved like the other fields but kept by CopyFrom; a field added to this class is copied
    // unless CopyFrom holds it back too.
    bool isLight = false;
    engine::DateTime getTime = engine::DateTime::MinValue;
    engine::DateTime finishTime = engine::DateTime::MinValue;
};

} // namespace Game
