/*
 * Writes the weekly task record to JSON and reads it back under the same three keys, with the
 * opening time converted by RecordJson.
 */
#include "game/tasks/WeekTaskData.h"

#include "game/save/RecordJson.h"

namespace Game {

engine::Json WeekTaskData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["weekTaskTotalScore"] = weekTaskTotalScore;
    json["weekTaskDic"] = weekTaskDic;
    json["weekTaskOpenTime"] = RecordJson::Seconds(weekTaskOpenTime);
    return json;
}

bool WeekTaskData::FromJson(const engine::Json& json) {
    // Input that is no object still counts as read and leaves the fields as they were.
    if (!json.is_object()) return true;
    // Unknown keys are skipped, and a field whose key is absent keeps its present value.
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == "weekTaskTotalScore") weekTaskTotalScore = engine::AsInt(value);
        else if (key == "weekTaskDic") weekTaskDic = value;
        else if (key == "weekTaskOpenTime") weekTaskOpenTime = RecordJson::Date(value);
    }
    return true;
}

} // namespace Game
