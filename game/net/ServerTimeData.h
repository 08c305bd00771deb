#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/Json.h"
#include "game/core/records/ModelDataBase.h"

#include <cstdint>

namespace Game {

// JSON keys of the server time record.
struct TimeRefreshKeys {
    static constexpr const char* localTimeSpan = "localTimeSpan";
    static constexpr const char* refreshOneDay = "refreshOneDay";
    static constexpr const char* refreshTwoDay = "refreshTwoDay";
    static constexpr const char* refreshOneWeek = "refreshOneWeek";
    static constexpr const char* refreshUTCTime_OneDay = "refreshUTCTime_OneDay";
    static constexpr const char* refreshUTCTime_OneWeek = "refreshUTCTime_OneWeek";
};

// Saved server time state: the clock offset and the next day and week boundaries, as
// seconds on the local clock.
class ServerTimeData : public ModelDataBase {
public:
    std::int64_t localTimeSpan = 0;
    engine::DateTime refreshTime_OneDay;
    engine::DateTime refreshTime_TwoDay;
    engine::DateTime refreshTime_OneWeek;
    engine::DateTime refreshUTCTime_OneDay;
    engine::DateTime refreshUTCTime_OneWeek;

    engine::Json ToJson() const override;
    // Unknown keys are ignored; a stamp that is neither int nor long reads as 0 seconds.
    bool FromJson(const engine::Json& value) override;
};

} // namespace Game
