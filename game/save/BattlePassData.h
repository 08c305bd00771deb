#pragma once

#include "engine/text/DateTime.h"
#include "game/core/records/JsonModelData.h"
#include "game/save/BattlePassDataKeys.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of a battle pass: level, experience, pending points, premium and the claimed
// rewards (level L free, 100 + L premium).
class BattlePassData : public JsonModelData<BattlePassData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = BattlePassDataKeys;
        visit(Keys::id, self.id);
        visit(Keys::level, self.level, JsonRecord::WhenSet{});
        visit(Keys::exp, self.exp, JsonRecord::WhenSet{});
        visit(Keys::getExp, self.getExp, JsonRecord::WhenSet{});
        visit(Keys::isFinish, self.isFinish, JsonRecord::WhenSet{});
        visit(Keys::isBuy, self.isBuy, JsonRecord::WhenSet{});
        visit(Keys::isOpen, self.isOpen, JsonRecord::WhenSet{});
        visit(Keys::rewardLevelList, self.rewardLevelList);
    }

    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t getExp = 0;
    // End of the standing pass's period; not saved.
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isBuy = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardLevelList;
};

} // namespace Game
