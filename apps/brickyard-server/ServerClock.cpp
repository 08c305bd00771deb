/*
 * Gives the current time as milliseconds or text and maps times to day and week numbers. NowMillis
 * is the one place that reads the source and adds the offset, so NowText follows both.
 */
#include "apps/brickyard-server/ServerClock.h"

#include <chrono>
#include <cstdio>

namespace server {
namespace {

// 1970-01-01 was a Thursday: day 0 is three days after a Monday.
constexpr std::int64_t kDaysAfterMonday = 3;

// Rounds down where C++ division rounds towards zero: -1 / 86400000 is 0, corrected to -1, so the
// last millisecond of 1969 falls in day -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

std::int64_t ServerClock::NowMillis() const {
    const std::int64_t base =
        source_
            ? source_()
            : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return base + offsetMillis_.load();
}

std::string ServerClock::NowText() const {
    // One reading serves both date and time, so they cannot fall on different sides of midnight.
    const std::int64_t now = NowMillis();
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{DayOf(now)}}};
    const std::int64_t secondOfDay = (now - DayOf(now) * kMillisPerDay) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(secondOfDay / 3600), static_cast<long long>(secondOfDay / 60 % 60),
                  static_cast<long long>(secondOfDay % 60));
    return text;
}

std::int64_t ServerClock::DayOf(std::int64_t millis) { return FloorDiv(millis, kMillisPerDay); }

// Day 3, a Sunday, gives 6 / 7 = 0; day 4, a Monday, gives 7 / 7 = 1.
std::int64_t ServerClock::WeekOf(std::int64_t millis) { return FloorDiv(DayOf(millis) + kDaysAfterMonday, 7); }

} // namespace server
