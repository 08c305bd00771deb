/*
 * Holds a reward wheel's saved state and names each saved field once, in Fields, for the JSON base
 * class to visit. The keys come from SpinDataKeys, and the slot rewards are records of their own
 * in a map.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"
#include "game/core/records/RecordMap.h"
#include "game/save/SpinDataKeys.h"
#include "game/save/SpinRewardData.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of a reward wheel: the current round's slots, the spins taken and the first-time
// and free-spin history.
class SpinData : public JsonModelData<SpinData> {
public:
    // Takes a const or a mutable record through Self. A member without a visit line here is not
    // part of this list, so a new saved field needs one.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = SpinDataKeys;
        visit(Keys::id, self.id);
        visit(Keys::endTime, self.endTime, JsonRecord::Seconds{});
        visit(Keys::spinID, self.spinID, JsonRecord::WhenSet{});
        visit(Keys::allBuyCount, self.allBuyCount, JsonRecord::WhenSet{});
        visit(Keys::todatSpinCount, self.todatSpinCount, JsonRecord::WhenSet{});
        visit(Keys::isFinish, self.isFinish, JsonRecord::WhenSet{});
        visit(Keys::isOpen, self.isOpen, JsonRecord::WhenSet{});
        visit(Keys::rewardIdList, self.rewardIdList);
        visit(Keys::rewardFirstList, self.rewardFirstList);
        visit(Keys::rewardFreeList, self.rewardFreeList);
        // The member pointer names the field that holds each record's map key, so a record's id
        // must equal the key it is stored under.
        visit(Keys::rewardDic, self.rewardDic, JsonRecord::Records<&SpinRewardData::id>{});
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
    // Each slot's reward of the current round, by SpinReward id.
    RecordMap<SpinRewardData> rewardDic;
};

} // namespace Game
