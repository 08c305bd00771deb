#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

// The server's clock: the system's UTC time plus an offset (to try day and week changes), or a
// source a test sets. Periods are UTC: days from 1970-01-01 and weeks starting on Monday.
class ServerClock {
public:
    using Source = std::function<std::int64_t()>; // UTC milliseconds since 1970

    static constexpr std::int64_t kMillisPerDay = 86'400'000;

    // Changes the offset added to the source.
    void SetOffsetSeconds(std::int64_t seconds) { offsetMillis_ = seconds * 1000; }
    // Replaces the system clock (tests); an empty source goes back to it.
    void SetSource(Source source) { source_ = std::move(source); }

    std::int64_t NowMillis() const;
    // "yyyy-MM-dd HH:mm:ss" of the current UTC time.
    std::string NowText() const;

    // Day number of a time, 0 for 1970-01-01.
    static std::int64_t DayOf(std::int64_t millis);
    // Week number of a time: the day number of its Monday, divided by 7.
    static std::int64_t WeekOf(std::int64_t millis);

private:
    Source source_;
    std::atomic<std::int64_t> offsetMillis_ = 0;
};

} // namespace server
