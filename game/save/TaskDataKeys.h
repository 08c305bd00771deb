#pragma once

namespace Game {

// Key names of the saved daily task state; the last two are not written by it.
class TaskDataKeys {
public:
    static constexpr const char* taskLevel = "taskLevel";
    static constexpr const char* partCount = "partCount";
    static constexpr const char* taskCount = "taskCount";
    static constexpr const char* addedTasks = "addedTasks";
    static constexpr const char* completeTasks = "completeTasks";
    static constexpr const char* taskDic = "taskDic";
    static constexpr const char* completeModels = "completeModels";
    static constexpr const char* dailyBoxID = "dailyBoxID";
    static constexpr const char* isGetDailyBox = "isGetDailyBox";
    static constexpr const char* rewardType = "rewardType";
    static constexpr const char* rewardValue = "rewardValue";
};

} // namespace Game
