#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/SpinRewardDataKeys.h"

#include <cstdint>

namespace Game {

// The reward of one wheel slot for the current round; only the first pair is granted.
class SpinRewardData : public JsonModelData<SpinRewardData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = SpinRewardDataKeys;
        visit(Keys::id, self.id);
        visit(Keys::rewardType1, self.rewardType1);
        visit(Keys::rewardVal1, self.rewardVal1);
        visit(Keys::rewardType2, self.rewardType2);
        visit(Keys::rewardVal2, self.rewardVal2);
    }

    std::int32_t id = 0;
    std::int32_t rewardType1 = 0;
    std::int32_t rewardVal1 = 0;
    std::int32_t rewardType2 = 0;
    std::int32_t rewardVal2 = 0;
};

} // namespace Game
