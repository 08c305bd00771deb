/*
 * Writes the activity parts into one JSON object and reads them back, each under its own key,
 * while the content is left to the part's own ToJson and FromJson.
 */
#include "game/save/ActivitySaveData.h"

#include "game/save/ActivityDataKeys.h"

namespace Game {

using Keys = ActivityDataKeys;

namespace {

// A null part adds no key at all, rather than a JSON null.
void PutPart(engine::Json& json, const char* key, const ModelDataBase* part) {
    if (part) json[key] = part->ToJson();
}

void ReadPart(const engine::Json& value, ModelDataBase* part) {
    if (part) part->FromJson(value);
}

} // namespace

engine::Json ActivitySaveData::ToJson() const {
    engine::Json json = engine::Json::object();
    PutPart(json, Keys::modelTripData, modelTripData.get());
    PutPart(json, Keys::DailyActivityData, dailyActivityData.get());
    PutPart(json, Keys::battlePassActivityData, battlePassData.get());
    PutPart(json, Keys::spinActivityData, spinData.get());
    return json;
}

// Returns true for any input, even a non-object, and ignores what the parts return. A part whose
// key is absent keeps its present state, and unknown keys are skipped.
bool ActivitySaveData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        if (key == Keys::modelTripData) ReadPart(member.value(), modelTripData.get());
        else if (key == Keys::DailyActivityData) ReadPart(member.value(), dailyActivityData.get());
        else if (key == Keys::battlePassActivityData) ReadPart(member.value(), battlePassData.get());
        else if (key == Keys::spinActivityData) ReadPart(member.value(), spinData.get());
    }
    return true;
}

} // namespace Game
