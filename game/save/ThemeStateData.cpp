/*
 * Converts the state of one theme to and from a JSON object. The id is written in any case and the
 * flags go through PutIfTrue, so a reader has to accept records in which flags are missing.
 */
#include "game/save/ThemeStateData.h"

#include "game/save/RecordJson.h"
#include "game/save/ThemeDataKeys.h"

namespace Game {

using Keys = ThemeDataKeys;

engine::Json ThemeStateData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[Keys::themeID] = themeID;
    RecordJson::PutIfTrue(json, Keys::isUnlock, isUnlock);
    RecordJson::PutIfTrue(json, Keys::isFinish, isFinish);
    RecordJson::PutIfTrue(json, Keys::isReward, isReward);
    RecordJson::PutIfTrue(json, Keys::isStart, isStart);
    return json;
}

bool ThemeStateData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    // A missing flag is not set to false here: reading into a record that was already used keeps
    // an earlier true. A fresh record starts with all flags false.
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == Keys::themeID) themeID = engine::AsInt(value);
        else if (key == Keys::isUnlock) isUnlock = engine::AsBool(value);
        else if (key == Keys::isFinish) isFinish = engine::AsBool(value);
        else if (key == Keys::isReward) isReward = engine::AsBool(value);
        else if (key == Keys::isStart) isStart = engine::AsBool(value);
    }
    return true;
}

} // namespace Game
