/*
 * Checks the number and bool readers against tables of text and expected value. The tests reach
 * the TryParse functions through the Try helper, which folds success flag and output into one
 * optional, so a case states either its value or std::nullopt. The last test covers the Parse
 * functions, which report failure by throwing FormatError.
 */
#include "engine/text/NumberParse.h"

#include "engine/text/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Besides converting the result, this checks that the output equals T{} after each failed call, so
// every rejected case also tests that rule.
template <class T, class TryParse>
std::optional<T> Try(TryParse tryParse, std::string_view text) {
    T value{};
    if (!tryParse(text, value)) {
        EXPECT_EQ(value, T{}) << "failure leaves zero for " << text;
        return std::nullopt;
    }
    return value;
}

TEST(NumberParse, Integers) {
    // White space around the number is allowed, but not between sign and digits. The minimum is
    // spelled -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"42", 42},
        {" \t42\r\n", 42},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1,000", std::nullopt},
        {"4.0", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"12 3", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"5-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Try<int>(engine::TryParseInt, c.text), c.expected) << c.text;
}

TEST(NumberParse, Longs) {
    EXPECT_EQ(Try<std::int64_t>(engine::TryParseLong, " 9223372036854775807 "), INT64_MAX);
    EXPECT_EQ(Try<std::int64_t>(engine::TryParseLong, "-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Try<std::int64_t>(engine::TryParseLong, "9223372036854775808"), std::nullopt);
    EXPECT_EQ(Try<std::int64_t>(engine::TryParseLong, "1596240000"), 1596240000);
}

TEST(NumberParse, Doubles) {
    // Commas are skipped in the whole part wherever they stand between digits, so "1,2,3" is 123,
    // but one at the start or after the point fails. Overflow fails too, whereas underflow
    // succeeds with zero.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},
        {"  -1.5e3 ", -1500.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"+2E-2", 0.02},
        {"1,234.5", 1234.5},
        {"1,2,3", 123.0},
        {"1e-400", 0.0},
        {"0.1", 0.1},
        {"1e400", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {",5", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"1.5f", std::nullopt},
        {"1.5,0", std::nullopt},
        {"infinity", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Try<double>(engine::TryParseDouble, c.text), c.expected) << c.text;
    // The names of the special values depend on case: "Infinity" is read, while "infinity" is
    // refused in the table above.
    EXPECT_EQ(Try<double>(engine::TryParseDouble, " Infinity"), INFINITY);
    EXPECT_EQ(Try<double>(engine::TryParseDouble, "-Infinity"), -INFINITY);
    // NaN is unequal even to itself, so comparing it with an expected value could not succeed.
    EXPECT_TRUE(std::isnan(*Try<double>(engine::TryParseDouble, "NaN")));
}

TEST(NumberParse, FloatsReadAsDoubleThenNarrow) {
    EXPECT_EQ(Try<float>(engine::TryParseFloat, "0.1"), 0.1f);
    EXPECT_EQ(Try<float>(engine::TryParseFloat, "3.4e38"), 3.4e38f);
    // 3.5e38 is a fine double but above the largest float, about 3.4028e38, so the narrowing step
    // has to report failure instead of giving infinity.
    EXPECT_EQ(Try<float>(engine::TryParseFloat, "3.5e38"), std::nullopt);
    EXPECT_EQ(Try<float>(engine::TryParseFloat, " -12.75 "), -12.75f);
    EXPECT_EQ(Try<float>(engine::TryParseFloat, "1e-50"), 0.0f);
}

TEST(NumberParse, Bools) {
    // Case and surrounding white space do not matter, but only the two words count: "1" and "yes"
    // are not bools.
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        {"true", true},      {" TRUE ", true},   {"False", false},      {"\tfalse\n", false},    {"yes", std::nullopt},
        {"1", std::nullopt}, {"", std::nullopt}, {"tru", std::nullopt}, {"true1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Try<bool>(engine::TryParseBool, c.text), c.expected) << c.text;
}

TEST(NumberParse, ParseThrowsFormatErrorOnFailure) {
    EXPECT_EQ(engine::ParseInt(" 12 "), 12);
    EXPECT_EQ(engine::ParseLong("-5"), -5);
    EXPECT_EQ(engine::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(engine::ParseDouble("2.5"), 2.5);
    EXPECT_TRUE(engine::ParseBool("True"));
    EXPECT_THROW(engine::ParseInt("x"), engine::FormatError);
    EXPECT_THROW(engine::ParseInt("2147483648"), engine::FormatError);
    EXPECT_THROW(engine::ParseLong(""), engine::FormatError);
    EXPECT_THROW(engine::ParseFloat("1e39"), engine::FormatError);
    EXPECT_THROW(engine::ParseDouble("--1"), engine::FormatError);
    EXPECT_THROW(engine::ParseBool("on"), engine::FormatError);
}

} // namespace
