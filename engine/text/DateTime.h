#pragma once

#include "engine/text/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind {
    Unspecified,
    Utc,
    Local
};

enum class DayOfWeek {
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

// A point in time: 100-ns ticks since 0001-01-01 00:00 on the proleptic Gregorian calendar,
// up to 9999-12-31 23:59:59.9999999, with a kind telling whether it is local, UTC or neither.
// Comparisons look at the ticks only. Arithmetic that leaves the range throws ArgumentOutOfRangeError.
// Local time is the process time zone (TZ), with its history and daylight saving.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch; // 1970-01-01 00:00 UTC

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Read engine::Clock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, Unchecked{}); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    // The double-valued adders round to whole milliseconds (halves away from zero).
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; a day past the end of the new month becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Unspecified counts as UTC here; a result beyond the range is clamped to MinValue or MaxValue.
    DateTime ToLocalTime() const;
    // Unspecified counts as local here. A local time that occurs twice is taken as standard time;
    // one skipped by a clock change is converted with the offset in force before the change.
    DateTime ToUniversalTime() const;
    // The local zone's offset from UTC at this point in time (UTC kind gives zero).
    TimeSpan UtcOffset() const;

    // Seconds since 1970-01-01 00:00 UTC of this instant (local and unspecified values are
    // converted from local time first), rounded down.
    std::int64_t ToUnixTimeSeconds() const;
    // Whole milliseconds since the Unix epoch, counted in UTC (floored).
    std::int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeSeconds(std::int64_t seconds); // UTC kind; throws when out of range

    // en-US general form "M/d/yyyy h:mm:ss tt".
    std::string ToString() const;
    // Standard formats "o"/"O", "s", "d", "G", or a custom format ("yyyy-MM-dd HH:mm:ss", ...).
    std::string ToString(std::string_view format) const;

    // Exact parse with the formats of ToString. A text with an offset ("zzz", or "K" with an offset)
    // is converted to local time (kind Local); "K" with "Z" gives kind Utc; otherwise Unspecified.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    static DateTime ParseExact(std::string_view text, std::string_view format); // throws FormatError

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;
    static DateTime Clamped(std::int64_t ticks, DateTimeKind kind);

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::MinTicks, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, Unchecked{}};

} // namespace engine
