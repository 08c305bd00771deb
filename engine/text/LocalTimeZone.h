#pragma once

#include <cstdint>

namespace engine {

// The process time zone (TZ) through the C library: its full transition history and
// daylight-saving rules. Every call re-reads TZ, so a test that changes it sees the change.
class LocalTimeZone {
public:
    struct Offset {
        std::int64_t seconds = 0; // local minus UTC
        bool daylightSaving = false;
    };

    // Offset in force at the UTC instant given as seconds since 1970-01-01 00:00 UTC.
    static Offset AtUtc(std::int64_t unixSeconds);
    // Offset that turns the local wall-clock time (seconds since 1970-01-01 00:00 local) into UTC.
    // A time that occurs twice is taken as standard time; a skipped time uses the offset before the change.
    static std::int64_t OffsetForLocal(std::int64_t localSeconds);
};

} // namespace engine
