#include "game/save/SetData.h"

#include "game/save/RecordJson.h"
#include "game/save/SetDataKeys.h"

#include <compare>
#include <tuple>

namespace Game {

using Keys = SetDataKeys;

engine::Json SetData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[Keys::setID] = setID;
    RecordJson::PutIfPositive(json, Keys::modelIndex, modelIndex);
    RecordJson::PutIfPositive(json, Keys::stageID, stageID);
    RecordJson::PutIfTrue(json, Keys::isUnlock, isUnlock);
    RecordJson::PutIfTrue(json, Keys::isFinish, isFinish);
    RecordJson::PutIfPositive(json, Keys::passTimes, passTimes);
    RecordJson::PutIfPositive(json, Keys::maxPassTimes, maxPassTimes);
    RecordJson::PutIfTrue(json, Keys::isGetReward, isGetReward);
    return json;
}

bool SetData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == Keys::setID) setID = engine::AsInt(value);
        else if (key == Keys::modelIndex) modelIndex = engine::AsInt(value);
        else if (key == Keys::stageID) stageID = engine::AsInt(value);
        else if (key == Keys::isUnlock) isUnlock = engine::AsBool(value);
        else if (key == Keys::isFinish) isFinish = engine::AsBool(value);
        else if (key == Keys::passTimes) passTimes = engine::AsInt(value);
        else if (key == Keys::maxPassTimes) maxPassTimes = engine::AsInt(value);
        else if (key == Keys::isGetReward) isGetReward = engine::AsBool(value);
    }
    return true;
}

std::int32_t SetData::CompareTo(const SetData& other) const {
    const auto order = std::tie(isFinish, maxPassTimes, stageID, setID) <=>
                       std::tie(other.isFinish, other.maxPassTimes, other.stageID, other.setID);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace Game
