/*
 * Holds the daily task progress as plain fields with defaults and lists them by name for a
 * visitor, so code working on records can walk them without knowing the type.
 */
#pragma once

#include "game/core/records/JsonModelData.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the daily tasks. The task entries stay in their JSON form until the task
// module reads them.
class TaskData : public JsonModelData<TaskData> {
public:
    // Self is deduced, so the same list serves a const object for writing and a mutable one for
    // reading. A new field needs an entry here as well as in ToJson() and FromJson().
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("taskLevel", self.taskLevel);
        visit("partCount", self.partCount);
        visit("taskCount", self.taskCount);
        visit("addedTasks", self.addedTasks);
        visit("completeTasks", self.completeTasks);
        visit("taskDic", self.taskDic);
        visit("completeModels", self.completeModels);
        visit("dailyBoxID", self.dailyBoxID);
        visit("isGetDailyBox", self.isGetDailyBox);
        visit("rewardType", self.rewardType);
        visit("rewardValue", self.rewardValue);
    }

    std::int32_t taskLevel = 0;
    std::int32_t partCount = 0;
    std::int32_t taskCount = 0;
    std::vector<std::int32_t> addedTasks;
    std::vector<std::int32_t> completeTasks;
    // Starts as an empty array, so an untouched record writes [] here.
    engine::Json taskDic = engine::Json::array();
    std::vector<std::int32_t> completeModels;
    std::int32_t dailyBoxID = 0;
    bool isGetDailyBox = false;
    std::int32_t rewardType = 0;
    std::int32_t rewardValue = 0;
};

} // namespace Game
