/*
 * Holds the JSON member names that TaskRecord::Fields pairs with its fields, one constant for
 * each. The strings belong to the saved format: changing one cuts the link to values saved under
 * the old name.
 */
#pragma once

namespace Game {

// Key names of a saved daily task.
class TaskRecordKeys {
public:
    static constexpr const char* taskID = "taskID";
    static constexpr const char* taskType = "taskType";
    static constexpr const char* taskParam = "taskParam";
    static constexpr const char* index = "index";
    static constexpr const char* number = "number";
    static constexpr const char* conditionValue = "conditionValue";
    static constexpr const char* curValue = "curValue";
    static constexpr const char* rewardType = "rewardType";
    static constexpr const char* rewardValue = "rewardValue";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* isOpen = "isOpen";
};

} // namespace Game
