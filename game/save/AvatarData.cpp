/*
 * Converts one owned item to JSON and back, with the key names shared by both directions.
 */
#include "game/save/AvatarData.h"

#include "game/save/AvatarDataKeys.h"
#include "game/save/RecordJson.h"

namespace Game {

engine::Json AvatarData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[AvatarDataKeys::id] = id;
    RecordJson::PutIfTrue(json, AvatarDataKeys::isUse, isUse);
    return json;
}

bool AvatarData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    // A missing isUse key leaves the member as it is, which is false on a newly made item.
    for (const auto& member : json.items()) {
        if (member.key() == AvatarDataKeys::id) id = engine::AsInt(member.value());
        else if (member.key() == AvatarDataKeys::isUse) isUse = engine::AsBool(member.value());
    }
    return true;
}

} // namespace Game
