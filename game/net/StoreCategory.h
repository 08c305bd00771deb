#pragma once

#include <cstdint>

namespace Game {

// What a stored value belongs to; its number forms the value's account key. Local-only values
// ignore it (their callers pass Currencies, 0).
enum class StoreCategory : std::int32_t {
    Currencies = 0,          // currencies and the energy regeneration time
    CheckInAndMovedKeys = 1, // check-in values, server-time stamps, the values moved in at the first run
    Progress = 2,            // current set, chapter and theme counters
    EnergyFlags = 3,         // energy flags and the daily ad chest count
    AccountDates = 4,        // creation and login dates and the no-ads flag
    ProfileAndRecords = 5,   // profile, stage records and task records
    SetsAndActivities = 6,   // owned sets, set records and activity states
    ThemeRecords = 7,        // theme records
    GuidesAndModules = 8,    // finished guides and opened modules
    Statistics = 9,          // statistics counters
};

} // namespace Game
