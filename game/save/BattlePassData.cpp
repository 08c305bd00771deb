/*
 * Converts a battle pass state to JSON and back, field by field under literal keys. Writing puts
 * in each field, zero and false included.
 */
#include "game/save/BattlePassData.h"

#include "game/save/RecordJson.h"

namespace Game {

engine::Json BattlePassData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["id"] = id;
    json["level"] = level;
    json["exp"] = exp;
    json["getExp"] = getExp;
    // Goes out through Seconds and comes back through Date, so the two conversions must stay a
    // matching pair.
    json["endTime"] = RecordJson::Seconds(endTime);
    json["isFinish"] = isFinish;
    json["isBuy"] = isBuy;
    json["isOpen"] = isOpen;
    json["rewardLevelList"] = RecordJson::IntList(rewardLevelList);
    return json;
}

// Returns true even for a non-object. Absent keys keep the present values, while a rewardLevelList
// that is present replaces the whole list instead of adding to it.
bool BattlePassData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == "id") id = engine::AsInt(value);
        else if (key == "level") level = engine::AsInt(value);
        else if (key == "exp") exp = engine::AsInt(value);
        else if (key == "getExp") getExp = engine::AsInt(value);
        else if (key == "endTime") endTime = RecordJson::Date(value);
        else if (key == "isFinish") isFinish = engine::AsBool(value);
        else if (key == "isBuy") isBuy = engine::AsBool(value);
        else if (key == "isOpen") isOpen = engine::AsBool(value);
        else if (key == "rewardLevelList") rewardLevelList = RecordJson::ReadIntList(value);
    }
    return true;
}

} // namespace Game
