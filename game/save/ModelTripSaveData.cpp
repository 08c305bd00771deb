/*
 * Converts the model-trip state to and from a JSON object, one key per field. Both methods spell
 * out the key texts, so a renamed key has to change in both. Reading skips unknown keys and leaves
 * fields with missing keys unchanged.
 */
#include "game/save/ModelTripSaveData.h"

#include "game/save/RecordJson.h"

namespace Game {

engine::Json ModelTripSaveData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["id"] = id;
    json["modelCount"] = modelCount;
    json["addCount"] = addCount;
    // Written through Seconds and read through Date in FromJson; the two must stay a matching
    // pair.
    json["endTime"] = RecordJson::Seconds(endTime);
    json["isFinish"] = isFinish;
    json["isOpen"] = isOpen;
    json["rewardPosList"] = RecordJson::IntList(rewardPosList);
    return json;
}

bool ModelTripSaveData::FromJson(const engine::Json& json) {
    // A value that is no object leaves the record as it was and still returns true.
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == "id") id = engine::AsInt(value);
        else if (key == "modelCount") modelCount = engine::AsInt(value);
        else if (key == "addCount") addCount = engine::AsInt(value);
        else if (key == "endTime") endTime = RecordJson::Date(value);
        else if (key == "isFinish") isFinish = engine::AsBool(value);
        else if (key == "isOpen") isOpen = engine::AsBool(value);
        else if (key == "rewardPosList") rewardPosList = RecordJson::ReadIntList(value);
    }
    return true;
}

} // namespace Game
