/*
 * Converts dates and integer lists to and from JSON and writes optional members only when they
 * carry a value.
 */
#include "game/save/RecordJson.h"

#include "game/core/utils/GameUtils.h"

namespace Game {

engine::Json RecordJson::Seconds(const engine::DateTime& date) { return engine::Json(GameUtils::ToUnixSeconds(date)); }

engine::DateTime RecordJson::Date(const engine::Json& value) { return GameUtils::JsonToLocalDateTime(value); }

engine::Json RecordJson::IntList(const std::vector<std::int32_t>& list) {
    engine::Json array = engine::Json::array();
    for (std::int32_t value : list) array.push_back(value);
    return array;
}

std::vector<std::int32_t> RecordJson::ReadIntList(const engine::Json& value) {
    return value.get<std::vector<std::int32_t>>();
}

// Zero and negative values leave the key out, so a reader has to take a missing key as the
// default.
void RecordJson::PutIfPositive(engine::Json& object, const char* key, std::int32_t value) {
    if (value > 0) object[key] = value;
}

// False is expressed by the missing key.
void RecordJson::PutIfTrue(engine::Json& object, const char* key, bool value) {
    if (value) object[key] = true;
}

} // namespace Game
