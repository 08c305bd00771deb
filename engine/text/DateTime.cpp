/*
 * Does calendar, clock and time-zone arithmetic on one tick count since 0001-01-01 plus a kind.
 * Calendar fields are not stored: they are worked out from the day number by CivilFromDays, and
 * DaysFromCivil goes the other way. Public constructors check their input, while methods that have
 * already proved their result in range use the Unchecked constructor. Additions go through
 * AddTicks or AddMonths, which throw when the result leaves the range; zone conversions clamp
 * instead. Formatting and parsing are left to DateTimeFormat.
 */
#include "engine/text/DateTime.h"

#include "engine/text/ArgumentOutOfRangeError.h"
#include "engine/text/Clock.h"
#include "engine/text/DateTimeFormat.h"
#include "engine/text/FormatError.h"
#include "engine/text/LocalTimeZone.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::int64_t DaysFrom0001To1970 = 719'162;
constexpr std::int64_t MaxMilliseconds = 315'537'897'600'000; // 0001-01-01 to 10000-01-01

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day falls at the end of the year and the month
    // lengths follow one formula. Dates repeat every 400 years, or 146097 days. For 1970-01-01: y
    // = 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080; 4 * 146097 + 135080 - 719468 =
    // 0, so the result is 719162.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + DaysFrom0001To1970;
}

// Inverse of DaysFromCivil. Day 719162 gives z = 719468, era 4, dayOfEra 135080, yearOfEra 369 and
// dayOfYear 306; mp = 10 counts months from March, so the month is January, and the year goes up
// by one to 1970.
CivilDate CivilFromDays(std::int64_t daysSince0001) {
    const std::int64_t z = daysSince0001 - DaysFrom0001To1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Rounds towards minus infinity where plain division rounds towards zero. One tick before 1970
// thus belongs to second -1, not to second 0. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor - ((value % divisor != 0 && value < 0) ? 1 : 0);
}

std::int64_t DateToTicks(int year, int month, int day) {
    // The order matters: year and month are checked before DaysInMonth is called, so a bad one
    // gives this message and not that function's own.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    // Second 60 is refused, so leap seconds cannot be represented.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t UnixSecondsOf(std::int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

void ThrowOutOfRange() {
    throw ArgumentOutOfRangeError("The added or subtracted value results in an un-representable DateTime.");
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// Date and time are checked separately, so their sum needs no further check.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeError("Month must be between one and twelve.");
    // The year matters, and is range-checked, only for February.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    // Subtracts the day number of 1 January in the same year; the added 1 makes that day number 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday, hence the shift by one with Sunday as 0. For 1970-01-01,
    // 719163 % 7 = 4, a Thursday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{}); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares with the distance left to each limit, because ticks_ + value could overflow before
    // it was checked.
    if (value > MaxTicks - ticks_ || value < MinTicks - ticks_) ThrowOutOfRange();
    return DateTime(ticks_ + value, kind_, Unchecked{});
}

DateTime DateTime::operator-(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) ThrowOutOfRange();
    return AddTicks(-value.Ticks());
}

DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    // NaN would pass both range comparisons below, as each is false for it, and reach the integer
    // cast.
    if (std::isnan(value)) ThrowOutOfRange();
    // Rounds to whole milliseconds, halves away from zero, together with the truncating cast
    // below: 1.5 ms becomes 2.0 and then 2, and -1.5 ms becomes -2. Finer fractions are lost, so
    // AddSeconds(0.0004) changes nothing.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    if (milliseconds <= -static_cast<double>(MaxMilliseconds) || milliseconds >= static_cast<double>(MaxMilliseconds)) {
        ThrowOutOfRange();
    }
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeError("Months value must be between +/-120000.");
    }
    const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Counts months from year 0, so that the year carries over by division. 2024-01-31 plus one
    // month gives 24289, which is year 2024 and month 2; the day is then cut from 31 to 29, the
    // last of that February. The time of day is kept.
    const int monthIndex = date.year * 12 + (date.month - 1) + months;
    const int year = FloorDiv(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - static_cast<std::int64_t>(year) * 12) + 1;
    if (year < 1 || year > 9999) ThrowOutOfRange();
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeError("Years value must be between +/-10000.");
    // The limit of 10000 years matches the 120000 months that AddMonths accepts. Going through it
    // also turns 29 February into the 28th when the target year is not a leap year.
    return AddMonths(years * 12);
}

// Used by the zone conversions: an offset can push a time near either end out of range, and the
// result then stays at the limit instead of throwing.
DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks) return DateTime(MinTicks, kind, Unchecked{});
    if (ticks > MaxTicks) return DateTime(MaxTicks, kind, Unchecked{});
    return DateTime(ticks, kind, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    // Any kind other than Local is read as UTC here, whereas ToUniversalTime reads any kind other
    // than Utc as local time. A value of neither kind would therefore be shifted by both.
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t offset = LocalTimeZone::AtUtc(UnixSecondsOf(ticks_)).seconds;
    return Clamped(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The ticks hold local wall time here, so the offset is looked up by local time and not by the
    // UTC instant as in ToLocalTime.
    const std::int64_t offset = LocalTimeZone::OffsetForLocal(UnixSecondsOf(ticks_));
    return Clamped(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
    if (kind_ == DateTimeKind::Utc) return TimeSpan::Zero;
    return TimeSpan(LocalTimeZone::OffsetForLocal(UnixSecondsOf(ticks_)) * TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeSeconds() const { return UnixSecondsOf(ToUniversalTime().ticks_); }

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Flooring keeps times before 1970 consistent: half a millisecond before the epoch gives -1.
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t minSeconds = (MinTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checking first keeps the multiplication below from overflowing and justifies the Unchecked
    // constructor.
    if (seconds < minSeconds || seconds > maxSeconds) {
        throw ArgumentOutOfRangeError("Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

std::string DateTime::ToString() const { return DateTimeFormat::Format(*this, "G"); }
std::string DateTime::ToString(std::string_view format) const { return DateTimeFormat::Format(*this, format); }

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    return DateTimeFormat::TryParseExact(text, format, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Holds the parsed value only for a successful return; on failure the exception leaves before
    // it is handed out.
    DateTime result;
    if (!TryParseExact(text, format, result)) {
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

} // namespace engine
