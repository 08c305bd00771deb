#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/StageRecordKeys.h"

#include <cstdint>

namespace Game {

// The part of a model left in the middle of its steps.
class StageRecordData : public JsonModelData<StageRecordData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit(StageRecordKeys::modelID, self.modelID);
        visit(StageRecordKeys::maxWaves, self.maxWaves);
        visit(StageRecordKeys::finishWaves, self.finishWaves);
    }

    std::int32_t modelID = 0;
    std::int32_t maxWaves = 0;
    std::int32_t finishWaves = 0;
};

} // namespace Game
