#pragma once

#include "engine/text/DateTime.h"
#include "game/save/ModelDataBase.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the daily activity.
class DailyActivityData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t id = 0;
    std::int32_t days = 0;
    std::int32_t stageCount = 0;
    std::int32_t addCount = 0;
    engine::DateTime startTime = engine::DateTime::MinValue;
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardPosList;
};

} // namespace Game
