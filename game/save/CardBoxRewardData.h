#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/CardBoxRewardKeys.h"

#include <cstdint>

namespace Game {

// One pick of the card-choice screens; kept in memory only.
class CardBoxRewardData : public JsonModelData<CardBoxRewardData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit(CardBoxRewardKeys::rewardType, self.rewardType);
        visit(CardBoxRewardKeys::rewardCount, self.rewardCount);
    }
    std::int32_t CompareTo(const CardBoxRewardData&) const { return 0; }

    std::int32_t rewardType = 0;
    std::int32_t rewardCount = 0;
};

} // namespace Game
