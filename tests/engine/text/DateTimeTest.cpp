/*
 * Pins down the calendar arithmetic, range checks, time zone conversion, Unix time, formatting and
 * parsing of DateTime. Values are mostly compared through Text or through equality, which looks at
 * ticks and ignores the kind, so tests that care about the kind check it separately.
 * Zone-dependent tests create a ZoneScope first, because conversions read the TZ setting of the
 * process. The clock test changes state shared by the process as well, and switches back to the
 * system clock before it ends.
 */
#include "engine/text/DateTime.h"

#include "engine/text/ArgumentOutOfRangeError.h"
#include "engine/text/Clock.h"
#include "engine/text/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Sets TZ for one test and restores the previous value.
class ZoneScope {
public:
    // The old value is copied into a string because setenv may invalidate the pointer from getenv.
    // The tzset call makes the C library take up the new zone.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        // An unset TZ is not the same as an empty one, so a variable that was missing before is
        // removed again.
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would restore TZ a second time, possibly in the middle of another scope.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    // Empty when TZ was not set on entry.
    std::optional<std::string> previous_;
};

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// Leaves out the fraction and the kind, so two values with the same text can still differ in both.
std::string Text(const DateTime& value) { return value.ToString("yyyy-MM-dd HH:mm:ss"); }

TEST(DateTime, CalendarComponents) {
    const DateTime value(2024, 2, 29, 13, 45, 30, 123);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Millisecond(), 123);
    EXPECT_EQ(value.DayOfWeek(), engine::DayOfWeek::Thursday);
    // 31 days of January plus 29 of February give 60.
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(Text(DateTime::MaxValue), "9999-12-31 23:59:59");
    // A tick is 100 ns, so seven digits show the full fraction; all nines mean that MaxValue is
    // the last tick before the year 10000.
    EXPECT_EQ(DateTime::MaxValue.ToString("fffffff"), "9999999");
    EXPECT_EQ(Text(DateTime::MinValue), "0001-01-01 00:00:00");
    // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is one.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, MonthAndYearArithmeticClampsTheDay) {
    // February 2024 has no day 31, so the day drops to 29 instead of running over into March.
    EXPECT_EQ(Text(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1)), "2024-02-29 10:00:00");
    EXPECT_EQ(Text(DateTime(2024, 3, 31).AddMonths(-1)), "2024-02-29 00:00:00");
    EXPECT_EQ(Text(DateTime(2024, 2, 29).AddYears(1)), "2025-02-28 00:00:00");
    // Counting months from zero, November is 10, and 10 + 14 = 24 gives two years and month 0,
    // January 2026.
    EXPECT_EQ(Text(DateTime(2024, 11, 15).AddMonths(14)), "2026-01-15 00:00:00");
    // Here 0 - 13 = -13 must round down to -2 years with 11 months left, December 2022. Division
    // that truncates towards zero would give the wrong year.
    EXPECT_EQ(Text(DateTime(2024, 1, 15).AddMonths(-13)), "2022-12-15 00:00:00");
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, FractionalAddsRoundToMilliseconds) {
    const DateTime start(2024, 1, 1);
    // Half a millisecond rounds away from zero in both directions, to 10,000 ticks or -10,000
    // ticks, which is one whole millisecond.
    EXPECT_EQ(start.AddMilliseconds(0.5) - start, TimeSpan(10'000));
    EXPECT_EQ(start.AddMilliseconds(-0.5) - start, TimeSpan(-10'000));
    EXPECT_EQ(start.AddDays(1.5) - start, TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(start.AddHours(-1) - start, TimeSpan(-1, 0, 0));
    EXPECT_EQ(start.AddMinutes(90) - start, TimeSpan(1, 30, 0));
    EXPECT_EQ(start.AddSeconds(86400) - start, TimeSpan::FromDays(1));
    EXPECT_EQ(start + TimeSpan(1, 0, 0), start.AddHours(1));
    EXPECT_EQ(start - TimeSpan(1, 0, 0), start.AddHours(-1));
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
    const DateTime utc(2024, 5, 1, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, DateTimeKind::Local);
    // The same clock reading compares equal even though the two values usually stand for different
    // instants. Convert both to one kind before comparing instants.
    EXPECT_EQ(utc, local);
    EXPECT_LT(DateTime(2024, 5, 1), DateTime(2024, 5, 1, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1), TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime(2024, 1, 1) - DateTime(2024, 1, 2), TimeSpan::FromDays(-1));
}

TEST(DateTime, BadDatesAndOverflowThrowWithoutCrashing) {
    using engine::ArgumentOutOfRangeError;
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentOutOfRangeError);
    // NaN, huge and infinite amounts have to be caught while they are still floating point, since
    // converting them to an integer is undefined behaviour in C++.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue.AddMilliseconds(-INFINITY), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue.AddMonths(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue.AddYears(-1), ArgumentOutOfRangeError);
    // 200,000 months are more than 16,000 years, so the target lies beyond year 9999 whatever the
    // starting date.
    EXPECT_THROW(DateTime::MinValue.AddMonths(200'000), ArgumentOutOfRangeError);
    // Taking away a hugely negative span moves forward, so both this line and the next go past the
    // upper end. The tick sum must not wrap round into the valid range.
    EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan::MaxValue, ArgumentOutOfRangeError);
}

TEST(DateTime, DaylightSavingChangeInBerlin) {
    ZoneScope zone("Europe/Berlin");
    // Berlin moves from +1 to +2 at 01:00 UTC, so one second after 01:59:59 local time it is
    // 03:00:00.
    EXPECT_EQ(Text(Utc(2024, 3, 31, 0, 59, 59).ToLocalTime()), "2024-03-31 01:59:59");
    EXPECT_EQ(Text(Utc(2024, 3, 31, 1, 0, 0).ToLocalTime()), "2024-03-31 03:00:00");
    EXPECT_EQ(Utc(2024, 3, 31, 1, 0, 0).ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Text(Local(2024, 3, 31, 1, 59, 59).ToUniversalTime()), "2024-03-31 00:59:59");
    EXPECT_EQ(Text(Local(2024, 3, 31, 3, 0, 0).ToUniversalTime()), "2024-03-31 01:00:00");
    // 02:30 does not exist that night: converted with the winter offset.
    EXPECT_EQ(Text(Local(2024, 3, 31, 2, 30, 0).ToUniversalTime()), "2024-03-31 01:30:00");
    // 02:30 occurs twice in October: taken as standard time.
    EXPECT_EQ(Text(Local(2024, 10, 27, 2, 30, 0).ToUniversalTime()), "2024-10-27 01:30:00");
    // Two instants an hour apart both read 02:30, once at +2 and once at +1. Since the way back
    // picks standard time, 00:30 UTC returns from a round trip as 01:30 UTC.
    EXPECT_EQ(Text(Utc(2024, 10, 27, 0, 30, 0).ToLocalTime()), "2024-10-27 02:30:00");
    EXPECT_EQ(Text(Utc(2024, 10, 27, 1, 30, 0).ToLocalTime()), "2024-10-27 02:30:00");
    EXPECT_EQ(Local(2024, 7, 1).UtcOffset(), TimeSpan(2, 0, 0));
    EXPECT_EQ(Local(2024, 1, 1).UtcOffset(), TimeSpan(1, 0, 0));
    // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
    EXPECT_EQ(Text(DateTime(2024, 7, 1).ToLocalTime()), "2024-07-01 02:00:00");
    // Taken as Berlin summer time, midnight is two hours earlier in UTC and so falls on the
    // previous day.
    EXPECT_EQ(Text(DateTime(2024, 7, 1).ToUniversalTime()), "2024-06-30 22:00:00");
    EXPECT_EQ(Utc(2024, 7, 1).ToUniversalTime().Ticks(), Utc(2024, 7, 1).Ticks());
}

TEST(DateTime, ZoneHistoryDecidesTheUnixEpochOffset) {
    // London was on +1 all year round in 1970 but is on +0 in January 2024. Applying the present
    // winter offset to the epoch would give 00:00 instead of 01:00.
    const struct {
        const char* zone;
        const char* localEpoch;
        const char* localNewYear2024;
    } cases[] = {
        {"Europe/London", "1970-01-01 01:00:00", "2024-01-01 00:00:00"},
        {"Asia/Kolkata", "1970-01-01 05:30:00", "2024-01-01 05:30:00"},
        {"America/New_York", "1969-12-31 19:00:00", "2023-12-31 19:00:00"},
        {"UTC", "1970-01-01 00:00:00", "2024-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        ZoneScope zone(c.zone);
        EXPECT_EQ(Text(DateTime::UnixEpoch.ToLocalTime()), c.localEpoch) << c.zone;
        EXPECT_EQ(Text(Utc(2024, 1, 1).ToLocalTime()), c.localNewYear2024) << c.zone;
        EXPECT_EQ(DateTime::UnixEpoch.ToLocalTime().ToUniversalTime(), DateTime::UnixEpoch) << c.zone;
    }
}

// Dates stored as whole seconds from the local epoch must bring back the extreme dates,
// and conversions past the ends of the range clamp instead of failing.
TEST(DateTime, ExtremeDatesSurviveSecondsAndClampInConversions) {
    for (const char* name : {"Europe/London", "Asia/Kolkata", "America/New_York", "Pacific/Kiritimati"}) {
        ZoneScope zone(name);
        const DateTime localEpoch = DateTime::UnixEpoch.ToLocalTime();
        // The division drops any fraction of a second. The lambda captures localEpoch, so the
        // stored numbers count from the epoch as local time shows it, not from UTC.
        const auto seconds = [&](DateTime value) { return (value - localEpoch).Ticks() / TimeSpan::TicksPerSecond; };
        const std::int64_t minSeconds = seconds(DateTime::MinValue);
        const std::int64_t maxSeconds = seconds(DateTime::MaxValue);
        // MinValue falls on a whole second and comes back exactly. Numbers of this size are also
        // exact in a double.
        EXPECT_EQ(localEpoch.AddSeconds(static_cast<double>(minSeconds)), DateTime::MinValue) << name;
        // MaxValue ends in .9999999, which whole seconds cannot hold, so only the seconds are
        // compared. One second more would reach the year 10000 and throws.
        EXPECT_EQ(seconds(localEpoch.AddSeconds(static_cast<double>(maxSeconds))), maxSeconds) << name;
        EXPECT_EQ(Text(localEpoch.AddSeconds(static_cast<double>(maxSeconds))), "9999-12-31 23:59:59") << name;
        EXPECT_THROW(localEpoch.AddSeconds(static_cast<double>(maxSeconds + 1)), engine::ArgumentOutOfRangeError);

        // SpecifyKind changes the label and keeps the ticks, so these are the extreme readings of
        // a local clock.
        const DateTime minLocal = DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local);
        const DateTime maxLocal = DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local);
        // East of Greenwich the upper UTC end would pass MaxValue in local time, and the lower
        // local end would fall below MinValue in UTC. Both must stop at the limit, unlike the Add
        // methods, which throw.
        EXPECT_GE(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue);
        EXPECT_LE(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
        EXPECT_GE(minLocal.ToUniversalTime(), DateTime::MinValue);
        EXPECT_LE(maxLocal.ToUniversalTime(), DateTime::MaxValue);
    }
    ZoneScope newYork("America/New_York");
    // New York lies behind UTC, so the opposite ends overflow: the lowest UTC value going to local
    // time and the highest local value going to UTC.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local).ToUniversalTime(), DateTime::MaxValue);
}

TEST(DateTime, UnixSeconds) {
    ZoneScope zone("Asia/Kolkata");
    EXPECT_EQ(Utc(2024, 3, 31).ToUnixTimeSeconds(), 1711843200);
    // Kolkata is 5:30 ahead of UTC, so this local reading is the same instant as midnight UTC in
    // the line above.
    EXPECT_EQ(Local(2024, 3, 31, 5, 30, 0).ToUnixTimeSeconds(), 1711843200);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1711843200), Utc(2024, 3, 31));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800), DateTime::MinValue);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799).ToUnixTimeSeconds(), 253402300799);
    // Half a second before the epoch is -500 ms. Seconds round down to -1; truncating would give 0
    // and merge this moment with the epoch itself.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(Local(2024, 3, 31, 5, 30, 1).ToUnixTimeMilliseconds(), 1711843201000);
    // 253402300799 is the last second of year 9999 and -62135596800 the first of year 1, so these
    // inputs lie one second outside on either side.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), engine::ArgumentOutOfRangeError);
}

TEST(DateTime, NowReadsTheSettableClock) {
    ZoneScope zone("Europe/Berlin");
    engine::Clock::SetFixed(Utc(2024, 3, 31, 0, 30, 0).Ticks());
    EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 3, 31, 0, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Text(DateTime::Now()), "2024-03-31 01:30:00");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // The hour crosses the change to summer time: 01:30 UTC reads as 03:30, so the local clock
    // jumps from 01:30 by two hours.
    engine::Clock::Advance(TimeSpan(1, 0, 0).Ticks());
    EXPECT_EQ(Text(DateTime::Now()), "2024-03-31 03:30:00");
    EXPECT_EQ(Text(DateTime::Today()), "2024-03-31 00:00:00");
    std::int64_t calls = 0;
    // The source counts its calls, so a difference of exactly one tick between two readings shows
    // that UtcNow asks the source once per call.
    engine::Clock::SetSource([&] { return Utc(2030, 1, 1).Ticks() + ++calls; });
    const std::int64_t first = DateTime::UtcNow().Ticks();
    EXPECT_EQ(DateTime::UtcNow().Ticks(), first + 1);
    // The source above refers to a local variable and must be replaced before the test returns.
    // This also stops later tests from seeing a made-up time.
    engine::Clock::UseSystemClock();
    EXPECT_GT(DateTime::UtcNow(), Utc(2024, 1, 1));
    // Only a clock under test control can be advanced; the system clock refuses with a
    // logic_error.
    EXPECT_THROW(engine::Clock::Advance(1), std::logic_error);
}

TEST(DateTime, FormatsText) {
    ZoneScope zone("Europe/Berlin");
    const DateTime value(2024, 3, 31, 14, 5, 9, 78);
    // A single letter selects a standard format, so "d" gives 3/31/2024, while "%d" forces the
    // custom specifier and gives 31. FFF drops trailing zeros and, when nothing is left, the point
    // before it. The offsets follow the date: +02:00 on this March afternoon, +01:00 in January.
    const struct {
        DateTime value;
        const char* format;
        const char* text;
    } cases[] = {
        {value, "yyyy-MM-dd HH:mm:ss", "2024-03-31 14:05:09"},
        {value, "yyyy-MM-dd", "2024-03-31"},
        {value, "", "3/31/2024 2:05:09 PM"},
        {DateTime(2024, 1, 5, 0, 7, 0), "G", "1/5/2024 12:07:00 AM"},
        {value, "d", "3/31/2024"},
        {value, "s", "2024-03-31T14:05:09"},
        {value, "o", "2024-03-31T14:05:09.0780000"},
        {DateTime::SpecifyKind(value, DateTimeKind::Utc), "o", "2024-03-31T14:05:09.0780000Z"},
        {DateTime::SpecifyKind(value, DateTimeKind::Local), "O", "2024-03-31T14:05:09.0780000+02:00"},
        {DateTime::SpecifyKind(value, DateTimeKind::Local), "yyyy-MM-dd'T'HH:mm:ss.fffzzz",
         "2024-03-31T14:05:09.078+02:00"},
        {Local(2024, 1, 1), "zzz|zz|z", "+01:00|+01|+1"},
        {Utc(2024, 1, 1), "zzz K", "+00:00 Z"},
        {value, "dddd, MMMM d, yy h:m:s t", "Sunday, March 31, 24 2:5:9 P"},
        {value, "ddd MMM", "Sun Mar"},
        {value, "HH:mm:ss.FFF|ss.FFF", "14:05:09.078|09.078"},
        {DateTime(2024, 1, 1, 1, 2, 3), "HH:mm:ss.FFF", "01:02:03"},
        {value, "\\y 'yyyy' \"MM\" %d", "y yyyy MM 31"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(value.ToString(), "3/31/2024 2:05:09 PM");
    EXPECT_THROW(value.ToString("Q"), engine::FormatError);
    EXPECT_THROW(value.ToString("yyyy 'open"), engine::FormatError);
    // Seven f's already show single ticks, so an eighth has no digit to print and is an error.
    EXPECT_THROW(value.ToString("ffffffff"), engine::FormatError);
}

TEST(DateTime, ParsesExactly) {
    ZoneScope zone("Europe/Berlin");
    // Turns the success flag and output parameter into an optional, so a failed parse can be
    // compared with nullopt.
    const auto parse = [](const char* text, const char* format) -> std::optional<DateTime> {
        DateTime result;
        if (!DateTime::TryParseExact(text, format, result)) return std::nullopt;
        return result;
    };
    const char* sortable = "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(parse("2024-03-31 14:05:09", sortable), DateTime(2024, 3, 31, 14, 5, 9));
    EXPECT_EQ(parse("2024-03-31 14:05:09", sortable)->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(parse("2024-03-31", "yyyy-MM-dd"), DateTime(2024, 3, 31));
    EXPECT_EQ(parse("3/31/2024 2:05:09 PM", "G"), DateTime(2024, 3, 31, 14, 5, 9));
    // 12 AM is hour 0, and the AM/PM mark is read without regard to case.
    EXPECT_EQ(parse("1/5/2024 12:07:00 am", "G"), DateTime(2024, 1, 5, 0, 7, 0));

    // With an offset the instant is converted to local time.
    const auto withOffset = parse("2024-03-31T03:30:00.250+02:00", "yyyy-MM-dd'T'HH:mm:ss.fffzzz");
    ASSERT_TRUE(withOffset);
    EXPECT_EQ(withOffset->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*withOffset, Local(2024, 3, 31, 3, 30, 0).AddMilliseconds(250));
    // 23:30 at -02:00 is 01:30 UTC on the next day, which is 03:30 in Berlin because summer time
    // has just begun.
    EXPECT_EQ(parse("2024-03-30T23:30:00.000-02:00", "yyyy-MM-dd'T'HH:mm:ss.fffzzz"), Local(2024, 3, 31, 3, 30, 0));

    // Round trip keeps the instant and the kind.
    for (const DateTime& value : {Utc(2024, 3, 31, 1, 2, 3).AddTicks(1234567), Local(2024, 10, 27, 12, 0, 0),
                                  DateTime(2024, 1, 1, 1, 1, 1), DateTime::MaxValue}) {
        // The format "o" writes all seven fraction digits, so no tick is lost. The kind travels in
        // the ending: Z for UTC, an offset for local time and nothing for unspecified.
        const auto back = parse(value.ToString("o").c_str(), "o");
        ASSERT_TRUE(back) << value.ToString("o");
        EXPECT_EQ(back->Ticks(), value.Ticks());
        EXPECT_EQ(back->Kind(), value.Kind());
    }

    // Fields need their full width, blanks are not skipped and hour 24 is refused. The year 1
    // entry with +01:00 denotes an instant before MinValue and fails instead of being clamped.
    // Faulty formats also just return false here.
    const struct {
        const char* text;
        const char* format;
    } bad[] = {
        {"2024-02-30 00:00:00", sortable},
        {"2023-02-29 00:00:00", sortable},
        {"2024-3-31 00:00:00", sortable},
        {"2024-03-31", sortable},
        {"2024-03-31 14:05:09 ", sortable},
        {" 2024-03-31 14:05:09", sortable},
        {"2024-03-31 24:00:00", sortable},
        {"2024-03-31 23:60:00", sortable},
        {"2024-13-01 00:00:00", sortable},
        {"0000-01-01 00:00:00", sortable},
        {"", sortable},
        {"2024-03-31", ""},
        {"2024-03-31", "yyyy-MM-dd 'x"},
        {"2024-03-31T03:30:00.000+25:00", "yyyy-MM-dd'T'HH:mm:ss.fffzzz"},
        {"2024-03-31T03:30:00.00+02:00", "yyyy-MM-dd'T'HH:mm:ss.fffzzz"},
        {"2024-03-31T03:30:00.000", "yyyy-MM-dd'T'HH:mm:ss.fffzzz"},
        {"0001-01-01T00:30:00.000+01:00", "yyyy-MM-dd'T'HH:mm:ss.fffzzz"},
        {"13/31/2024 2:05:09 PM", "G"},
        {"3/31/2024 0:05:09 PM", "G"},
        {"abc", "Q"},
    };
    for (const auto& c : bad) EXPECT_EQ(parse(c.text, c.format), std::nullopt) << c.text << " | " << c.format;
    // ParseExact reports the same kind of failure by throwing, where TryParseExact returns false.
    EXPECT_THROW(DateTime::ParseExact("2024-02-30", "yyyy-MM-dd"), engine::FormatError);
    EXPECT_EQ(DateTime::ParseExact("2024-02-29", "yyyy-MM-dd"), DateTime(2024, 2, 29));
}

} // namespace
