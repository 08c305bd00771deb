/*
 * Builds, combines and prints signed durations held as one 64-bit tick count. The component
 * constructors and the From factories first reduce their input to whole milliseconds, then pass
 * through FromMillisecondCount, which checks the range before scaling to ticks. Arithmetic works
 * on the tick counts directly and throws ArgumentOutOfRangeError when a result does not fit, so
 * values do not wrap around.
 */
#include "engine/text/TimeSpan.h"

#include "engine/text/ArgumentOutOfRangeError.h"
#include "engine/text/FormatError.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Integer division truncates toward zero, so both limits, plus and minus 922,337,203,685,477, can
// be multiplied back to ticks without overflow.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

TimeSpan FromMillisecondCount(std::int64_t milliseconds) {
    if (milliseconds > MaxMilliseconds || milliseconds < MinMilliseconds) {
        throw ArgumentOutOfRangeError("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The casts keep the products in 64 bits: 100,000 days is 8,640,000,000 seconds, too many for
    // an int. Parts may differ in sign, so 1 hour and -1 minute make 59 minutes.
    const std::int64_t totalSeconds = static_cast<std::int64_t>(days) * 86400 +
                                      static_cast<std::int64_t>(hours) * 3600 +
                                      static_cast<std::int64_t>(minutes) * 60 + seconds;
    ticks_ = FromMillisecondCount(totalSeconds * 1000 + milliseconds).Ticks();
}

// Rounds to whole milliseconds, halves away from zero.
TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    // NaN compares false with both limits below and would otherwise reach the integer cast, which
    // is undefined for it.
    if (std::isnan(value)) {
        throw ArgumentOutOfRangeError("TimeSpan does not accept a floating-point Not-a-Number value.");
    }
    // The cast below truncates, so adding a half with the value's sign does the rounding: 2.5 ms
    // becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
    const double milliseconds =
        value * static_cast<double>(ticksPerUnit / TicksPerMillisecond) + (value >= 0 ? 0.5 : -0.5);
    // Tested while still a double, because casting an infinite or too large double to an integer
    // is undefined.
    if (milliseconds > static_cast<double>(MaxMilliseconds) || milliseconds < static_cast<double>(MinMilliseconds)) {
        throw ArgumentOutOfRangeError("TimeSpan overflowed because the duration is too long.");
    }
    return FromMillisecondCount(static_cast<std::int64_t>(milliseconds));
}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

double TimeSpan::TotalMilliseconds() const {
    const double value = static_cast<double>(ticks_) / TicksPerMillisecond;
    if (value > static_cast<double>(MaxMilliseconds)) return static_cast<double>(MaxMilliseconds);
    if (value < static_cast<double>(MinMilliseconds)) return static_cast<double>(MinMilliseconds);
    return value;
}

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow.
    if (ticks_ == INT64_MIN) {
        throw ArgumentOutOfRangeError("The duration cannot be returned for TimeSpan.MinValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == INT64_MIN) {
        throw ArgumentOutOfRangeError("The negated value of TimeSpan.MinValue cannot be represented.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // The builtin reports overflow through its result, where a plain signed addition would be
    // undefined.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        throw ArgumentOutOfRangeError("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        throw ArgumentOutOfRangeError("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    std::int64_t days = ticks_ / TicksPerDay;
    std::int64_t time = ticks_ % TicksPerDay;
    std::string text;
    // The two parts are negated after the split, not ticks_ itself, so MinValue can be printed
    // too. For -15,000,000 ticks, days is 0 and time becomes 15,000,000, which prints
    // "-00:00:01.5000000".
    if (ticks_ < 0) {
        text = "-";
        days = -days;
        time = -time;
    }
    char buffer[64];
    if (days != 0) {
        std::snprintf(buffer, sizeof buffer, "%lld.", static_cast<long long>(days));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(time / TicksPerHour),
                  static_cast<int>(time / TicksPerMinute % 60), static_cast<int>(time / TicksPerSecond % 60));
    text += buffer;
    if (const std::int64_t fraction = time % TicksPerSecond; fraction != 0) {
        // Seven digits, since a second has 10,000,000 ticks; the zero padding turns 5 ticks into
        // ".0000005".
        std::snprintf(buffer, sizeof buffer, ".%07d", static_cast<int>(fraction));
        text += buffer;
    }
    return text;
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    throw FormatError("Input string was not in a correct format.");
}

} // namespace engine
