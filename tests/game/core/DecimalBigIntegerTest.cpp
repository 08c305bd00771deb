/*
 * Checks a signed integer of unlimited length through its parser, comparisons, division by powers
 * of ten and conversions. Expected values are built from plain 64-bit numbers where they fit and
 * from digit strings where they don't.
 */
#include "game/core/utils/DecimalBigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game {
namespace {

using Big = DecimalBigInteger;

TEST(DecimalBigIntegerTest, ParseNormalisesSignAndZeros) {
    EXPECT_EQ(Big::Parse("000123"), Big(123));
    EXPECT_EQ(Big::Parse("+42"), Big(42));
    EXPECT_EQ(Big::Parse("-0"), Big(0));
    EXPECT_EQ(Big::Parse("-0").Sign(), 0);
    // The smallest 64-bit value has no positive counterpart in 64 bits, so taking its magnitude by
    // plain negation would overflow.
    EXPECT_EQ(Big::Parse("-9223372036854775808"), Big(std::numeric_limits<std::int64_t>::min()));
    for (const char* bad : {"", "-", "12a", " 1", "1.5", "+-1"})
        EXPECT_THROW(Big::Parse(bad), std::invalid_argument) << bad;
}

TEST(DecimalBigIntegerTest, OrdersBySignThenMagnitude) {
    const Big huge = Big::Parse("123456789012345678901234567890");
    EXPECT_LT(-huge, Big(-5));
    EXPECT_LT(Big(-5), Big(-4));
    EXPECT_LT(Big(-1), Big(0));
    // Comparing digits from the left without looking at length would put 99 above 100.
    EXPECT_LT(Big(99), Big(100));
    EXPECT_LT(Big(std::numeric_limits<std::int64_t>::max()), huge);
    EXPECT_EQ(huge.Abs(), (-huge).Abs());
    EXPECT_EQ((-huge).Sign(), -1);
}

TEST(DecimalBigIntegerTest, DivisionByPowerOfTenTruncatesTowardZero) {
    EXPECT_EQ(Big(1234999).DivideByPowerOfTen(3), Big(1234));
    EXPECT_EQ(Big(-1999).DivideByPowerOfTen(3), Big(-1));
    // Dropping three digits from -999 leaves nothing, and the result must be plain zero with sign
    // 0, not a negative zero.
    EXPECT_EQ(Big(-999).DivideByPowerOfTen(3), Big(0));
    EXPECT_EQ(Big(-999).DivideByPowerOfTen(3).Sign(), 0);
    EXPECT_EQ(Big(77).DivideByPowerOfTen(0), Big(77));
    // 5 followed by 40 zeros loses 38 of them, which leaves 500.
    EXPECT_EQ(Big::Parse("5" + std::string(40, '0')).DivideByPowerOfTen(38), Big(500));
}

TEST(DecimalBigIntegerTest, Conversions) {
    EXPECT_DOUBLE_EQ(Big::Parse("-2" + std::string(30, '0')).ToDouble(), -2e30);
    // 10^400 is beyond the largest double, about 1.8e308, so the conversion gives infinity.
    EXPECT_TRUE(std::isinf(Big::Parse("1" + std::string(400, '0')).ToDouble()));
    EXPECT_NEAR(Big::Parse("1" + std::string(300, '0')).Log(), 300 * std::log(10.0), 1e-9);
    EXPECT_DOUBLE_EQ(Big(1000).Log(), std::log(1000.0));
    EXPECT_TRUE(std::isinf(Big(0).Log()));
    EXPECT_TRUE(std::isnan(Big(-3).Log()));
    EXPECT_EQ(Big(std::numeric_limits<std::int32_t>::max()).ToInt32(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Big(std::numeric_limits<std::int32_t>::min()).ToInt32(), std::numeric_limits<std::int32_t>::min());
    // This is one above the largest 32-bit value, and it must throw rather than wrap to a negative
    // number.
    EXPECT_THROW(Big(2147483648LL).ToInt32(), std::overflow_error);
}

} // namespace
} // namespace Game
