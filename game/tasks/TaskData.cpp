/*
 * Writes the daily task state into a JSON object and reads it back by the same key strings. The
 * integer lists pass through RecordJson, while taskDic is copied as plain JSON without a look at
 * its content.
 */
#include "game/tasks/TaskData.h"

#include "game/save/RecordJson.h"

namespace Game {

engine::Json TaskData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["taskLevel"] = taskLevel;
    json["partCount"] = partCount;
    json["taskCount"] = taskCount;
    json["addedTasks"] = RecordJson::IntList(addedTasks);
    json["completeTasks"] = RecordJson::IntList(completeTasks);
    json["taskDic"] = taskDic;
    json["completeModels"] = RecordJson::IntList(completeModels);
    json["dailyBoxID"] = dailyBoxID;
    json["isGetDailyBox"] = isGetDailyBox;
    json["rewardType"] = rewardType;
    json["rewardValue"] = rewardValue;
    return json;
}

bool TaskData::FromJson(const engine::Json& json) {
    // Input that isn't an object counts as success and leaves the fields as they were.
    if (!json.is_object()) return true;
    // Reading goes by the members present: a missing key keeps the field's current value and an
    // unknown key is ignored. Loading into a used object therefore merges and does not reset.
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == "taskLevel") taskLevel = engine::AsInt(value);
        else if (key == "partCount") partCount = engine::AsInt(value);
        else if (key == "taskCount") taskCount = engine::AsInt(value);
        else if (key == "addedTasks") addedTasks = RecordJson::ReadIntList(value);
        else if (key == "completeTasks") completeTasks = RecordJson::ReadIntList(value);
        else if (key == "taskDic") taskDic = value;
        else if (key == "completeModels") completeModels = RecordJson::ReadIntList(value);
        else if (key == "dailyBoxID") dailyBoxID = engine::AsInt(value);
        else if (key == "isGetDailyBox") isGetDailyBox = engine::AsBool(value);
        else if (key == "rewardType") rewardType = engine::AsInt(value);
        else if (key == "rewardValue") rewardValue = engine::AsInt(value);
    }
    return true;
}

} // namespace Game
