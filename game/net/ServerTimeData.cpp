/*
 * Turns the refresh dates and the local time span into a JSON object and back. ToJson writes each
 * date as Unix seconds, and FromJson sends each member it knows through Number or Date. Both go by
 * the names in TimeRefreshKeys, so a new field has to be added to both to survive a save and a
 * load.
 */
#include "game/net/ServerTimeData.h"

#include "game/core/utils/DateRange.h"
#include "game/core/utils/GameUtils.h"

#include <string_view>

namespace Game {

namespace {

engine::Json Seconds(const engine::DateTime& date) { return GameUtils::ToUnixSeconds(date); }

std::int64_t Number(const engine::Json& value) {
    const engine::JsonKind kind = engine::KindOf(value);
    // A value of any kind but Int or Long reads as 0 and does not fail the load.
    return kind == engine::JsonKind::Int || kind == engine::JsonKind::Long ? engine::AsLong(value) : 0;
}

// A stamp out of the usable range reads as absent: the earliest date, so the next check
// refreshes once and stores a fresh boundary.
engine::DateTime Date(const engine::Json& value) {
    return DateRange::FromJson(value).value_or(engine::DateTime::MinValue);
}

} // namespace

engine::Json ServerTimeData::ToJson() const {
    engine::Json object = engine::Json::object();
    object[TimeRefreshKeys::localTimeSpan] = localTimeSpan;
    object[TimeRefreshKeys::refreshOneDay] = Seconds(refreshTime_OneDay);
    object[TimeRefreshKeys::refreshTwoDay] = Seconds(refreshTime_TwoDay);
    object[TimeRefreshKeys::refreshOneWeek] = Seconds(refreshTime_OneWeek);
    object[TimeRefreshKeys::refreshUTCTime_OneDay] = Seconds(refreshUTCTime_OneDay);
    object[TimeRefreshKeys::refreshUTCTime_OneWeek] = Seconds(refreshUTCTime_OneWeek);
    return object;
}

bool ServerTimeData::FromJson(const engine::Json& value) {
    // The only case that returns false; no field has been touched by then.
    if (!value.is_object()) return false;
    // Walks the members present: a missing key leaves its field as it was, and an unknown key is
    // ignored. An empty object therefore succeeds and changes nothing.
    for (const auto& [key, member] : value.items()) {
        const std::string_view name = key;
        if (name == TimeRefreshKeys::localTimeSpan)
            localTimeSpan = Number(member);
        else if (name == TimeRefreshKeys::refreshOneDay)
            refreshTime_OneDay = Date(member);
        else if (name == TimeRefreshKeys::refreshTwoDay)
            refreshTime_TwoDay = Date(member);
        else if (name == TimeRefreshKeys::refreshOneWeek)
            refreshTime_OneWeek = Date(member);
        else if (name == TimeRefreshKeys::refreshUTCTime_OneDay)
            refreshUTCTime_OneDay = Date(member);
        else if (name == TimeRefreshKeys::refreshUTCTime_OneWeek)
            refreshUTCTime_OneWeek = Date(member);
    }
    return true;
}

} // namespace Game
