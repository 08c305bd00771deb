/*
 * Compares Format output with exact expected texts for numeric formats, custom patterns, default
 * number text, alignment and escaping, and expects FormatError for malformed input. Most tests
 * hand a table of pairs to ExpectAll, which checks every row and goes on after a mismatch. The
 * Format calls run while the table is being built, so an exception in one row ends the test before
 * any row is compared.
 */
#include "engine/text/Format.h"

#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using engine::Format;

struct Case {
    std::string expected;
    std::string actual;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, FixedPointRoundsHalvesAwayFromZeroOnFifteenDigits) {
    // The double nearest to 1.005 lies slightly below it. Rounding to 15 significant digits first
    // restores 1.005, and the half then goes away from zero to 1.01; rounding the binary value
    // directly would give 1.00. A float is cut to fewer digits, so 0.1f prints clean zeros. The
    // minus sign survives even when the digits round to zero.
    ExpectAll({
        {"3", Format("{0:F0}", 2.5)},
        {"-3", Format("{0:F0}", -2.5)},
        {"4", Format("{0:F0}", 3.5)},
        {"-0", Format("{0:F0}", -0.4)},
        {"0", Format("{0:F0}", 0.4)},
        {"0.13", Format("{0:F2}", 0.125)},
        {"1.01", Format("{0:F2}", 1.005)},
        {"2.68", Format("{0:F2}", 2.675)},
        {"0.1", Format("{0:F1}", 0.05)},
        {"1.0", Format("{0:f1}", 0.95)},
        {"3", Format("{0:f0}", 2.5)},
        {"0.00", Format("{0:F}", 0.0)},
        {"-0.0", Format("{0:F1}", -0.04)},
        {"0.10000000000000000000", Format("{0:F20}", 0.1)},
        {"0.1000000000", Format("{0:F10}", 0.1f)},
        {"5.0", Format("{0:F1}", 5)},
        {"12.34", Format("{0:f2}", 12.344)},
        {"1000.0", Format("{0:f1}", 999.999)},
        {"1.235", Format("{0:f3}", 1.234567)},
        {"-54.32", Format("{0:f2}", -54.321)},
        {"100000000000000000000.00", Format("{0:F2}", 1e20)},
    });
}

TEST(Format, GroupedPercentExponentAndGeneral) {
    // P multiplies by 100 before grouping, so -1500 becomes -150,000%. G2 turns 123 into 1.2E+02
    // because three integer digits exceed the precision. E writes at least three exponent digits,
    // G at least two.
    ExpectAll({
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"1,234.57", Format("{0:N2}", 1234.567)},
        {"-1,234.50", Format("{0:N}", -1234.5)},
        {"999.00", Format("{0:n}", 999)},
        {"1,000", Format("{0:N0}", 999.5)},
        {"50.00%", Format("{0:P}", 0.5)},
        {"12.3%", Format("{0:P1}", 0.1234)},
        {"-150,000%", Format("{0:P0}", -1500)},
        {"1.234568E+003", Format("{0:E}", 1234.5678)},
        {"1.23e+003", Format("{0:e2}", 1234.5678)},
        {"0.000000E+000", Format("{0:E}", 0.0)},
        {"1.2E+02", Format("{0:G2}", 123)},
        {"123", Format("{0:G}", 123)},
        {"0.10000000000000001", Format("{0:G17}", 0.1)},
        {"3.1416", Format("{0:G5}", 3.14159)},
    });
}

TEST(Format, IntegerDecimalAndHex) {
    // D counts digits without the sign, so -5 with D3 is -005. Hex uses the width of the
    // argument's own type: -1 gives four F's as a short, eight as an int and sixteen as a 64-bit
    // value. The smallest integers have no positive counterpart in their type, so they cannot
    // simply be negated.
    ExpectAll({
        {"05", Format("{0:D2}", 5)},
        {"123", Format("{0:D2}", 123)},
        {"-005", Format("{0:D3}", -5)},
        {"-2147483648", Format("{0}", std::numeric_limits<int>::min())},
        {"-9223372036854775808", Format("{0}", std::numeric_limits<std::int64_t>::min())},
        {"18446744073709551615", Format("{0}", std::numeric_limits<std::uint64_t>::max())},
        {"FF", Format("{0:X}", 255)},
        {"000000ff", Format("{0:x8}", 255)},
        {"FFFFFFFF", Format("{0:X}", -1)},
        {"FFFFFFFFFFFFFFFF", Format("{0:X}", std::int64_t{-1})},
        {"FFFF", Format("{0:X}", static_cast<short>(-1))},
        {"0", Format("{0:X}", 0u)},
    });
}

TEST(Format, CustomPatterns) {
    // A comma after the last digit place divides by 1000: 1234567 becomes 1234.567 and prints as
    // 1,235. Sections apply to positive, negative and zero values in turn, and the negative
    // section writes no minus sign of its own. Unlike F, a custom pattern drops the sign when the
    // result rounds to zero.
    ExpectAll({
        {"3.14", Format("{0:0.00}", 3.14159)},
        {"1.50", Format("{0:0.00}", 1.5f)},
        {"0.00", Format("{0:0.00}", -0.001)},
        {"-1.23", Format("{0:0.00}", -1.234)},
        {"", Format("{0:#}", 0)},
        {"13", Format("{0:#}", 12.5)},
        {"1,234,567", Format("{0:#,##0}", 1234567)},
        {"0", Format("{0:#,##0}", 0)},
        {"-1,234", Format("{0:#,##0}", -1234.4)},
        {"007", Format("{0:000}", 7)},
        {"1234", Format("{0:000}", 1234)},
        {"1.3", Format("{0:0.#}", 1.25)},
        {"1", Format("{0:0.#}", 1.0)},
        {"05:09", Format("{0:00}:{1:00}", 5, 9)},
        {"1.5k", Format("{0:0.#k}", 1.5)},
        {"1,235", Format("{0:#,#,}", 1234567)},
        {"45%", Format("{0:0%}", 0.45)},
        {"(5)", Format("{0:0;(0)}", -5)},
        {"zero", Format("{0:0;(0);zero}", 0)},
        {"#5", Format("{0:\\#0}", 5)},
        {"'5'", Format("{0:\"'\"0\"'\"}", 5)},
        {".50", Format("{0:.00}", 0.5)},
        {"1.50", Format("{0:.00}", 1.5)},
    });
}

TEST(Format, DefaultTextOfFloatIsG7AndOfDoubleG15) {
    // Exponent form starts when the exponent reaches the precision or falls below -4. So 1e15
    // becomes 1E+15 while the 15-digit integer stays plain, and 0.0001 stays plain while 1e-5 does
    // not. Fifteen digits also hide the binary remainder of 0.1 + 0.2.
    ExpectAll({
        {"0.1", Format("{0}", 0.1f)},
        {"0.3333333", Format("{0}", 1.0f / 3.0f)},
        {"1.234568E+08", Format("{0}", 123456789.0f)},
        {"1.677722E+07", Format("{0}", 16777216.0f)},
        {"1E-05", Format("{0}", 1e-5)},
        {"1E-05", Format("{0}", 1e-5f)},
        {"0.0001", Format("{0}", 0.0001)},
        {"1E+20", Format("{0}", 1e20)},
        {"1E+15", Format("{0}", 1e15)},
        {"123456789012345", Format("{0}", 123456789012345.0)},
        {"0.333333333333333", Format("{0}", 1.0 / 3.0)},
        {"0.3", Format("{0}", 0.1 + 0.2)},
        {"100", Format("{0}", 100.0)},
        {"-2.5", Format("{0}", -2.5)},
        {"0", Format("{0}", -0.0)},
        {"1.79769313486232E+308", Format("{0}", std::numeric_limits<double>::max())},
        {"4.94065645841247E-324", Format("{0}", std::numeric_limits<double>::denorm_min())},
        {"NaN", Format("{0}", std::nan(""))},
        {"Infinity", Format("{0:F2}", std::numeric_limits<double>::infinity())},
        {"-Infinity", Format("{0}", -std::numeric_limits<float>::infinity())},
    });
}

struct Named {
    // Having this member is enough for Format to accept a type of the caller's own.
    std::string ToString() const { return "named"; }
};

TEST(Format, ArgumentsAlignmentAndBraces) {
    const std::string owned = "text";
    // Width counts characters, not bytes: "é" takes two bytes in UTF-8 but still gets three blanks
    // to fill four places. Text longer than the width is never cut.
    ExpectAll({
        {"True False", Format("{0} {1}", true, false)},
        {"text x ab", Format("{0} {1} {2}", owned, 'x', "ab")},
        {"   42|42   |", Format("{0,5}|{0,-5}|", 42)},
        {"  3.5", Format("{0,5:F1}", 3.5)},
        {"longer", Format("{0,3}", "longer")},
        {"   é", Format("{0,4}", "é")},
        {"{0} }", Format("{{0}} }}")},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
        {"named", Format("{0}", Named{})},
        {"01:02:03", Format("{0}", engine::TimeSpan(1, 2, 3))},
        {"2024-03-31", Format("{0:yyyy-MM-dd}", engine::DateTime(2024, 3, 31))},
        {"no items", Format("no items")},
        {"7", Format("{0 , 1 }", 7)},
    });
}

TEST(Format, MalformedFormatStringsThrow) {
    // The loop passes one integer, so {1} fails for its index, and the other entries for their
    // syntax, specifier or oversized index.
    const char* bad[] = {"{0",    "{",     "}",   "{0}}x}", "{a}",   "{ 0}",  "{-1}",     "{0,}",
                         "{0,x}", "{0:F2", "{1}", "{0:{}",  "{0:Q}", "{0:C}", "{1000000}"};
    for (const char* format : bad) {
        EXPECT_THROW(Format(format, 5), engine::FormatError) << format;
    }
    // D and X accept integers only, even though F accepts an integer argument.
    EXPECT_THROW(Format("{0:D2}", 1.5), engine::FormatError);
    EXPECT_THROW(Format("{0:X}", 1.5f), engine::FormatError);
    EXPECT_THROW(Format("{0:0.0E+0}", 1.5), engine::FormatError);
    EXPECT_THROW(Format("{0:'0}", 1.5), engine::FormatError);
    EXPECT_THROW(Format("{0}"), engine::FormatError);
}

} // namespace
