#pragma once

#include "game/core/MainScreenEntries.h"

namespace Game {

// The countdowns of main-screen entrances, read against the server time module's clocks.
class EntranceClocks {
public:
    using TimeLeft = decltype(MainScreenEntry::timeLeft);

    // To the next local day refresh, on the local clock.
    static TimeLeft NextDay();
    // To the next UTC day refresh, on the UTC clock.
    static TimeLeft NextUtcDay();
    // To the stored period end, on the local clock.
    static TimeLeft StoredEnd();
    // To the stored period end, on the UTC clock.
    static TimeLeft StoredUtcEnd();
};

} // namespace Game
