#pragma once

#include "engine/text/DateTime.h"
#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// Saved state of the weekly tasks. The score entries stay in their JSON form until the task
// module reads them.
class WeekTaskData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t weekTaskTotalScore = 0;
    engine::Json weekTaskDic = engine::Json::array();
    engine::DateTime weekTaskOpenTime = engine::DateTime::MinValue;
};

} // namespace Game
