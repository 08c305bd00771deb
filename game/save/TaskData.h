#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/core/records/RecordMap.h"
#include "game/save/TaskDataKeys.h"
#include "game/save/TaskRecord.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the day's tasks: the tasks by id, the added and claimed ids, the part
// count that chooses the next day's tasks and the daily box.
class TaskData : public JsonModelData<TaskData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = TaskDataKeys;
        using WhenSet = JsonRecord::WhenSet;
        visit(Keys::taskLevel, self.taskLevel);
        visit(Keys::partCount, self.partCount, WhenSet{});
        visit(Keys::taskCount, self.taskCount, WhenSet{});
        visit(Keys::dailyBoxID, self.dailyBoxID, WhenSet{});
        visit(Keys::isGetDailyBox, self.isGetDailyBox, WhenSet{});
        visit(Keys::completeTasks, self.completeTasks);
        visit(Keys::taskDic, self.taskDic, JsonRecord::Records<&TaskRecord::taskID>{});
        visit(Keys::addedTasks, self.addedTasks);
        visit(Keys::completeModels, self.completeModels);
    }

    // Back to a day without tasks.
    void Reset();

    std::int32_t taskLevel = 0;
    std::int32_t partCount = 0;
    std::int32_t taskCount = 0;
    RecordMap<TaskRecord> taskDic;
    std::vector<std::int32_t> addedTasks;
    std::vector<std::int32_t> completeTasks;
    std::vector<std::int32_t> completeModels;
    std::int32_t dailyBoxID = 0;
    bool isGetDailyBox = false;
};

} // namespace Game
