#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the model-trip activity.
class ModelTripSaveData : public JsonModelData<ModelTripSaveData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("modelCount", self.modelCount);
        visit("addCount", self.addCount);
        visit("endTime", self.endTime, JsonRecord::Seconds{});
        visit("isFinish", self.isFinish);
        visit("isOpen", self.isOpen);
        visit("rewardPosList", self.rewardPosList);
    }

    std::int32_t id = 0;
    std::int32_t modelCount = 0;
    std::int32_t addCount = 0;
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardPosList;
};

} // namespace Game
