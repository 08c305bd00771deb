/*
 * Converts the interrupted-stage record to and from a JSON object. Writing emits all three
 * numbers, zeros included, while reading walks the members present and leaves a field as it was
 * when its key is absent.
 */
#include "game/save/StageRecordData.h"

#include "game/save/StageRecordKeys.h"

namespace Game {

using Keys = StageRecordKeys;

engine::Json StageRecordData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[Keys::modelID] = modelID;
    json[Keys::maxWaves] = maxWaves;
    json[Keys::finishWaves] = finishWaves;
    return json;
}

bool StageRecordData::FromJson(const engine::Json& json) {
    // Anything but an object changes nothing and still counts as read.
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == Keys::modelID) modelID = engine::AsInt(value);
        else if (key == Keys::maxWaves) maxWaves = engine::AsInt(value);
        else if (key == Keys::finishWaves) finishWaves = engine::AsInt(value);
    }
    return true;
}

} // namespace Game
