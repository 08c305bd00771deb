#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/OrderedMap.h"
#include "game/core/records/JsonModelData.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the spin wheel.
class SpinData : public JsonModelData<SpinData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("spinID", self.spinID);
        visit("allBuyCount", self.allBuyCount);
        visit("todatSpinCount", self.todatSpinCount);
        visit("endTime", self.endTime, JsonRecord::Seconds{});
        visit("isFinish", self.isFinish);
        visit("isOpen", self.isOpen);
        visit("rewardIdList", self.rewardIdList);
        visit("rewardFirstList", self.rewardFirstList);
        visit("rewardFreeList", self.rewardFreeList);
        visit("rewardDic", self.rewardDic, JsonRecord::IdCounts{});
    }

    std::int32_t id = 0;
    std::int32_t spinID = 0;
    std::int32_t allBuyCount = 0;
    std::int32_t todatSpinCount = 0;
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardIdList;
    std::vector<std::int32_t> rewardFirstList;
    std::vector<std::int32_t> rewardFreeList;
    // Reward id to count; written as a JSON object keyed by the decimal id.
    engine::OrderedMap<std::int32_t, std::int32_t> rewardDic;
};

} // namespace Game
