#include "game/save/StageData.h"

#include "game/save/RecordJson.h"
#include "game/save/StageDataKeys.h"

namespace Game {

using Keys = StageDataKeys;

engine::Json StageData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[Keys::modelID] = modelID;
    json[Keys::getTime] = RecordJson::Seconds(getTime);
    json[Keys::finishTime] = RecordJson::Seconds(finishTime);
    RecordJson::PutIfPositive(json, Keys::stageID, stageID);
    RecordJson::PutIfTrue(json, Keys::finish, finish);
    RecordJson::PutIfPositive(json, Keys::maxWaves, maxWaves);
    RecordJson::PutIfPositive(json, Keys::finishWaves, finishWaves);
    RecordJson::PutIfPositive(json, Keys::enterTimes, enterTimes);
    RecordJson::PutIfTrue(json, Keys::isUnlock, isUnlock);
    RecordJson::PutIfPositive(json, Keys::passTimes, passTimes);
    RecordJson::PutIfPositive(json, Keys::maxPassTimes, maxPassTimes);
    RecordJson::PutIfTrue(json, Keys::isLight, isLight);
    return json;
}

bool StageData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == Keys::modelID) modelID = engine::AsInt(value);
        else if (key == Keys::stageID) stageID = engine::AsInt(value);
        else if (key == Keys::finish) finish = engine::AsBool(value);
        else if (key == Keys::maxWaves) maxWaves = engine::AsInt(value);
        else if (key == Keys::finishWaves) finishWaves = engine::AsInt(value);
        else if (key == Keys::enterTimes) enterTimes = engine::AsInt(value);
        else if (key == Keys::isUnlock) isUnlock = engine::AsBool(value);
        else if (key == Keys::passTimes) passTimes = engine::AsInt(value);
        else if (key == Keys::maxPassTimes) maxPassTimes = engine::AsInt(value);
        else if (key == Keys::isLight) isLight = engine::AsBool(value);
        else if (key == Keys::getTime) getTime = RecordJson::Date(value);
        else if (key == Keys::finishTime) finishTime = RecordJson::Date(value);
    }
    return true;
}

void StageData::CopyFrom(const StageData& other) {
    const bool keptLight = isLight;
    *this = other;
    isLight = keptLight;
}

} // namespace Game
