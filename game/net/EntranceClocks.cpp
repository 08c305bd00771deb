/*
 * Makes the functions that tell an entrance its end time and the current time. Each factory passes
 * a small reading to On, which wraps it with the lookup of ServerTimeMgr.
 */
#include "game/net/EntranceClocks.h"

#include "game/net/ServerTimeMgr.h"

namespace Game {

namespace {

using Reading = std::optional<EntranceCountdown> (*)(ServerTimeMgr&, const engine::DateTime&);

// The clock is looked up on each call, not when the function is made, so the result can be created
// before the clock exists; until then it yields nullopt.
EntranceClocks::TimeLeft On(Reading reading) {
    return [reading](const engine::DateTime& stored) -> std::optional<EntranceCountdown> {
        ServerTimeMgr* clock = ServerTimeMgr::Instance();
        if (!clock) return std::nullopt;
        return reading(*clock, stored);
    };
}

} // namespace

EntranceClocks::TimeLeft EntranceClocks::NextDay() {
    return On([](ServerTimeMgr& clock, const engine::DateTime&) -> std::optional<EntranceCountdown> {
        return EntranceCountdown{clock.GetNextDayRefresh(), clock.Now()};
    });
}

EntranceClocks::TimeLeft EntranceClocks::NextUtcDay() {
    return On([](ServerTimeMgr& clock, const engine::DateTime&) -> std::optional<EntranceCountdown> {
        // End and current time must come from the same kind of clock, here both UTC, or their
        // difference would be off by the zone offset.
        return EntranceCountdown{clock.GetNextUtcDayRefresh(), clock.UtcNow()};
    });
}

EntranceClocks::TimeLeft EntranceClocks::StoredEnd() {
    return On([](ServerTimeMgr& clock, const engine::DateTime& stored) -> std::optional<EntranceCountdown> {
        // The stored end is taken as given and measured against Now; StoredUtcEnd does the same
        // against UtcNow.
        return EntranceCountdown{stored, clock.Now()};
    });
}

EntranceClocks::TimeLeft EntranceClocks::StoredUtcEnd() {
    return On([](ServerTimeMgr& clock, const engine::DateTime& stored) -> std::optional<EntranceCountdown> {
        return EntranceCountdown{stored, clock.UtcNow()};
    });
}

} // namespace Game
