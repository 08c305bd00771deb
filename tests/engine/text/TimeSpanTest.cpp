/*
 * Checks TimeSpan, a signed count of 100-nanosecond ticks, through its constructors, From
 * factories, component and total readers, text form and arithmetic. Many expectations are given as
 * raw ticks, where 10,000 make one millisecond. Results outside the 64-bit range must throw rather
 * than wrap.
 */
#include "engine/text/TimeSpan.h"

#include "engine/text/ArgumentOutOfRangeError.h"
#include "engine/text/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::TimeSpan;

TEST(TimeSpan, ComponentsTruncateTowardZero) {
    // 90061.5 seconds are one day, one hour, one minute and 1.5 seconds. Each component carries
    // the sign, so the rest is -1 second and -500 milliseconds, not a positive remainder.
    const TimeSpan negative = TimeSpan::FromSeconds(-90061.5);
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -1);
    EXPECT_EQ(negative.Milliseconds(), -500);
    const TimeSpan positive(1, 2, 3, 4, 5);
    EXPECT_EQ(positive.Days(), 1);
    EXPECT_EQ(positive.Hours(), 2);
    EXPECT_EQ(positive.Minutes(), 3);
    EXPECT_EQ(positive.Seconds(), 4);
    EXPECT_EQ(positive.Milliseconds(), 5);
    // Three arguments mean hours, minutes and seconds, and they may exceed their usual range: 36
    // hours carry over into 1.5 days.
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    // A single argument is a tick count, not milliseconds: 15,000 ticks are 1.5 ms.
    EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, FactoriesRoundToMillisecondsHalfAwayFromZero) {
    // Half a millisecond would be 5,000 ticks, but the factory rounds to whole milliseconds,
    // giving 10,000.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -10'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::FromHours(-2), -TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
}

TEST(TimeSpan, ConstantFormat) {
    // Days and fraction appear only when they are not zero. The fraction has seven digits, one per
    // tick position, and a single minus sign covers the whole text.
    const struct {
        TimeSpan value;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan(0, 0, -1), "-00:00:01"},
        {TimeSpan(-3, 0, 0, 0), "-3.00:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
    EXPECT_EQ(TimeSpan(1, 0, 0).ToString("c"), "01:00:00");
    EXPECT_THROW(TimeSpan(1, 0, 0).ToString("hh"), engine::FormatError);
}

TEST(TimeSpan, ArithmeticAndComparison) {
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan(-1, 0, 0));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
}

TEST(TimeSpan, OutOfRangeThrowsInsteadOfOverflowing) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), engine::ArgumentOutOfRangeError);
    // The minimum lies one tick further from zero than the maximum, so it has no positive
    // counterpart, and negating it or taking its duration must throw.
    EXPECT_THROW(-TimeSpan::MinValue, engine::ArgumentOutOfRangeError);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(TimeSpan::FromDays(1e20), engine::ArgumentOutOfRangeError);
    // NaN compares false with any bound, so a plain range comparison could let it slip through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(TimeSpan::FromMilliseconds(INFINITY), engine::ArgumentOutOfRangeError);
    // Two billion days are about 1.7e21 ticks, far beyond the 64-bit limit of about 9.2e18, though
    // the argument itself fits an int.
    EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0), engine::ArgumentOutOfRangeError);
}

} // namespace
