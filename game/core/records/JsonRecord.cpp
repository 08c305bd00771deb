/*
 * Converts dates and id-to-count maps between their fields and JSON members for the Seconds and
 * IdCounts adapters.
 */
#include "game/core/records/JsonRecord.h"

#include "engine/text/NumberParse.h"
#include "game/core/utils/DateRange.h"
#include "game/core/utils/GameUtils.h"

#include <optional>
#include <string>

namespace Game {

void JsonRecord::Seconds::Write(engine::Json& object, const char* name, const engine::DateTime& date) const {
    object[name] = GameUtils::ToUnixSeconds(date);
}

bool JsonRecord::Seconds::Read(const engine::Json& member, engine::DateTime& date) const {
    const std::optional<engine::DateTime> read = DateRange::FromJson(member);
    if (read) date = *read; // a date out of range is absent: the field keeps its value
    return true;
}

void JsonRecord::IdCounts::Write(engine::Json& object, const char* name,
                                 const engine::OrderedMap<std::int32_t, std::int32_t>& map) const {
    engine::Json counts = engine::Json::object();
    // JSON member names are strings, so id 12 is written as "12".
    for (const auto& [id, count] : map) counts[std::to_string(id)] = count;
    object[name] = std::move(counts);
}

bool JsonRecord::IdCounts::Read(const engine::Json& member, engine::OrderedMap<std::int32_t, std::int32_t>& map) const {
    // Filled separately and moved in at the end, so a count of the wrong kind that throws leaves
    // the old map intact; ReadMember catches and reports the type error.
    engine::OrderedMap<std::int32_t, std::int32_t> counts;
    for (const auto& [name, count] : engine::AsObject(member)) {
        int id = 0;
        if (engine::TryParseInt(name, id)) counts.Set(id, engine::AsInt(count));
    }
    map = std::move(counts);
    return true;
}

} // namespace Game
