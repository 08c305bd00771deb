#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the daily tasks. The task entries stay in their JSON form until the task
// module reads them.
class TaskData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t taskLevel = 0;
    std::int32_t partCount = 0;
    std::int32_t taskCount = 0;
    std::vector<std::int32_t> addedTasks;
    std::vector<std::int32_t> completeTasks;
    engine::Json taskDic = engine::Json::array();
    std::vector<std::int32_t> completeModels;
    std::int32_t dailyBoxID = 0;
    bool isGetDailyBox = false;
    std::int32_t rewardType = 0;
    std::int32_t rewardValue = 0;
};

} // namespace Game
