/*
 * Puts each field of the daily task state back to its initial value in place.
 */
#include "game/save/TaskData.h"

namespace Game {

void TaskData::Reset() {
    taskLevel = 0;
    partCount = 0;
    taskCount = 0;
    dailyBoxID = 0;
    isGetDailyBox = false;
    taskDic.Clear();
    addedTasks.clear();
    completeTasks.clear();
    completeModels.clear();
}

} // namespace Game
