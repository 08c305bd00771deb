/*
 * Converts one like gain to a JSON object and back; absent keys leave their members unchanged, and
 * a non-object changes nothing.
 */
#include "game/save/AddRankingData.h"

namespace Game {

engine::Json AddRankingData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["like"] = like;
    json["levelId"] = levelId;
    // The key differs from the member name, so FromJson must look for "addTime" too.
    json["addTime"] = time;
    return json;
}

bool AddRankingData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        if (member.key() == "like") like = engine::AsInt(member.value());
        else if (member.key() == "levelId") levelId = engine::AsInt(member.value());
        else if (member.key() == "addTime") time = engine::AsLong(member.value());
    }
    return true;
}

} // namespace Game
