/*
 * Keeps one daily task as plain fields, with a single visitor list that ties each field to its
 * JSON key. A policy passed along with a field governs how it is written and read, and the one
 * defined here exists for the parameter, where 0 is a usable value.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/TaskRecordKeys.h"

#include <cstdint>

namespace Game {

// One daily task: its event type, target, progress, reward and state.
class TaskRecord : public JsonModelData<TaskRecord> {
public:
    // Written when 0 or above, so the unused parameter -1 is left out.
    struct WhenNotNegative {
        // A parameter of 0 is written and -1 leaves no member, which matches the field's default
        // of -1.
        void Write(engine::Json& object, const char* name, std::int32_t value) const {
            if (value >= 0) object[name] = value;
        }
        bool Read(const engine::Json& member, std::int32_t& value) const {
            value = member.get<std::int32_t>();
            return true;
        }
    };

    // Self is deduced, so the one list serves const and mutable records.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = TaskRecordKeys;
        using WhenSet = JsonRecord::WhenSet;
        // Visited without a policy; TaskData names this field as the id of its taskDic records.
        visit(Keys::taskID, self.taskID);
        visit(Keys::taskType, self.taskType, WhenSet{});
        visit(Keys::taskParam, self.taskParam, WhenNotNegative{});
        visit(Keys::index, self.index, WhenSet{});
        visit(Keys::number, self.number, WhenSet{});
        visit(Keys::conditionValue, self.conditionValue, WhenSet{});
        visit(Keys::curValue, self.curValue, WhenSet{});
        visit(Keys::rewardType, self.rewardType, WhenSet{});
        visit(Keys::rewardValue, self.rewardValue, WhenSet{});
        visit(Keys::isFinish, self.isFinish, WhenSet{});
        visit(Keys::isOpen, self.isOpen, WhenSet{});
    }

    std::int32_t taskID = 0;
    std::int32_t taskType = 0;
    // Must stay negative, or WhenNotNegative would write a parameter for tasks that have none.
    std::int32_t taskParam = -1;
    std::int32_t index = 0;
    std::int32_t number = 0;
    std::int32_t conditionValue = 0;
    std::int32_t curValue = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardValue = 0;
    bool isFinish = false;
    bool isOpen = false;
};

} // namespace Game
