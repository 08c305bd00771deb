#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the battle pass.
class BattlePassData : public JsonModelData<BattlePassData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("level", self.level);
        visit("exp", self.exp);
        visit("getExp", self.getExp);
        visit("endTime", self.endTime, JsonRecord::Seconds{});
        visit("isFinish", self.isFinish);
        visit("isBuy", self.isBuy);
        visit("isOpen", self.isOpen);
        visit("rewardLevelList", self.rewardLevelList);
    }

    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t getExp = 0;
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isBuy = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardLevelList;
};

} // namespace Game
