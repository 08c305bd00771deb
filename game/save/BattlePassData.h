#pragma once

#include "engine/text/DateTime.h"
#include "game/save/ModelDataBase.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the battle pass.
class BattlePassData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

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
