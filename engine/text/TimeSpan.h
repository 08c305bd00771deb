/*
 * Represents a duration as a single signed integer from which the other figures are computed on
 * demand. The component getters split the count into days, hours and smaller parts, while the
 * Total getters express the whole count in one unit, fraction included. Spans made from raw ticks
 * can use the full 64-bit range; the other constructors and factories work in whole milliseconds.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed duration in 100-nanosecond ticks.
class TimeSpan {
public:
    // The constants build on one another, giving 10,000,000 ticks per second and 864,000,000,000
    // per day.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // Defined below the class, because a constexpr TimeSpan object needs the complete type.
    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    // Explicit, so that a plain integer does not silently become a tick count; TimeSpan(5) is 500
    // nanoseconds.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // A fourth argument shifts the meaning of the first three: (1, 2, 3) starts with hours, (1, 2,
    // 3, 4) with days.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // The From* factories round to whole milliseconds and throw ArgumentOutOfRangeError
    // for values outside the range (or NaN).
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the sign of the duration.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder removes whole days: a span of 36 hours has Days 1 and Hours 12, while
    // TotalHours gives 36.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const;

    TimeSpan Duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // If the sum overflows, the throw comes before the assignment and the left side keeps its
    // value.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"; the only format is this constant one ("", "c", "t" or "T").
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

private:
    // ticksPerUnit has to be a whole multiple of TicksPerMillisecond, as an integer division takes
    // it to milliseconds.
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

} // namespace engine
