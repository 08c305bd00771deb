/*
 * Covers shortening numbers with suffixes, capping at 30, reading JSON members, cutting text out
 * between two marks and finding a child by path. Shortening comes in a floating-point and a
 * big-integer form, which share their suffixes but can differ in the last digit. The JSON readers
 * report success by their return value and overwrite the output even when they fail.
 */
#include "game/core/utils/CommonUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace Game {
namespace {

TEST(CommonUtilTest, ShortNumbers) {
    struct Case {
        double x;
        const char* text;
    };
    // The suffix is chosen before rounding: 999999 is 999.999 thousands, which one decimal turns
    // into 1000.0k rather than 1.000m. Decimals fill up to four digits, so 12344 gives 12.34k and
    // 1234567 gives 1.235m.
    const Case cases[] = {
        {9999, "9999"},
        {-9999, "-9999"},
        {12344, "12.34k"},
        {999999, "1000.0k"},
        {1234567, "1.235m"},
        {-54321, "-54.32k"},
        {2e9, "2.000b"},
        {4.5e12, "4.500t"},
        {1e15, "1000.0t"}, // log quotient falls just short
                           // of 15
        {2e15, "2.000aa"},
        {2e93, "2.000Aa"},
        {2e171, "2.000AA"},
        {3e249, "3000ZZ"}, // capped at the last suffix
    };
    for (const Case& c : cases) EXPECT_EQ(CommonUtil::FormatShortNumber(c.x, 4), c.text) << c.x;
    EXPECT_EQ(CommonUtil::FormatShortNumber(int64_t{1234567}, 4), "1.235m");
    EXPECT_EQ(CommonUtil::FormatShortNumber(int32_t{12344}), "12.34k");
    // Small enough to go without a suffix, so it is just rounded to a whole number.
    EXPECT_EQ(CommonUtil::FormatShortNumber(1234.6, 4), "1235");
}

TEST(CommonUtilTest, ShortNumbersOfBigIntegersTruncateToThousandths) {
    const std::string capped = "3" + std::string(249, '0');
    struct Case {
        std::string x;
        const char* text;
    };
    // The 30-digit case is 123.456... times 10^27. That is the ninth power of 1000, which takes ee
    // after k, m, b, t, aa, bb, cc and dd, and one decimal rounds it to 123.5.
    const Case cases[] = {
        {"9999", "9999"},
        {"-9999", "-9999"},
        {"0", "0"},
        {"12344", "12.34k"},
        {"1234999", "1.234m"}, // truncated to 1234 thousands; the double form gives 1.235m
        {"-54321", "-54.32k"},
        {"-54329", "-54.33k"}, // truncated to -54.329, then written with two decimals
        {"2000000000000000", "2.000aa"},
        {"1000000000000000", "1000.0t"}, // the log quotient falls short as for doubles
        {"500000000000000000000", "500.0bb"},
        {"123456789012345678901234567890", "123.5ee"},
        {capped, "3000ZZ"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonUtil::FormatShortNumber(DecimalBigInteger::Parse(c.x)), c.text) << c.x;
    EXPECT_EQ(CommonUtil::FormatShortNumber(1234999.0, 4), "1.235m");
}

TEST(CommonUtilTest, ShortNumberBelowThreeDigitsHasNoSuffix) {
    // 500 has more than the two digits allowed, so a suffix is looked up, but there is none below
    // 1000 and the lookup throws.
    EXPECT_THROW(CommonUtil::FormatShortNumber(500.0, 2), std::out_of_range);
}

TEST(CommonUtilTest, CapAtThirty) {
    EXPECT_EQ(CommonUtil::CapAtThirty(DecimalBigInteger::Parse("31")), 30);
    // Far beyond 64 bits, so the comparison with 30 has to come before any conversion to a
    // built-in integer.
    EXPECT_EQ(CommonUtil::CapAtThirty(DecimalBigInteger::Parse("100000000000000000000000")), 30);
    EXPECT_EQ(CommonUtil::CapAtThirty(DecimalBigInteger(30)), 30);
    EXPECT_EQ(CommonUtil::CapAtThirty(DecimalBigInteger(7)), 7);
    // The cap works upwards only. Negative values pass through down to the smallest 32-bit
    // integer, and one less throws.
    EXPECT_EQ(CommonUtil::CapAtThirty(DecimalBigInteger(-2147483648LL)), -2147483648LL);
    EXPECT_THROW(CommonUtil::CapAtThirty(DecimalBigInteger(-2147483649LL)), std::overflow_error);
}

// After k, m, b and t, each further power of 1000 takes the next letter pair: aa at 10^15 to zz at
// 10^90, Aa at 10^93 to Zz at 10^168, AA at 10^171 to ZZ at 10^246. The leading 5 keeps the inputs
// clear of exact powers, where the logarithm can fall short.
TEST(CommonUtilTest, SuffixSequence) {
    struct Case {
        double x;
        const char* suffix;
    };
    const Case cases[] = {{5e18, "bb"}, {5e90, "zz"}, {5e96, "Bb"}, {5e168, "Zz"}, {5e174, "BB"}, {5e246, "ZZ"}};
    for (const Case& c : cases) {
        const std::string text = CommonUtil::FormatShortNumber(c.x, 4);
        EXPECT_TRUE(text.ends_with(c.suffix)) << c.x << " -> " << text;
    }
}

TEST(CommonUtilTest, ApproximatelyEqual) {
    // The two cases bracket the tolerance: a difference of 0.00005 passes and one of 0.001 does
    // not.
    EXPECT_TRUE(CommonUtil::ApproximatelyEqual(1.0f, 1.00005f));
    EXPECT_FALSE(CommonUtil::ApproximatelyEqual(1.0f, 1.001f));
}

TEST(CommonUtilTest, JsonMemberReaders) {
    const engine::Json value{{"i", 5}, {"l", int64_t{1} << 40}, {"d", 2.5}, {"s", "txt"}, {"b", true}};
    int32_t i = -1;
    EXPECT_TRUE(CommonUtil::TryGetInt(value, "i", i));
    EXPECT_EQ(i, 5);
    // 2^40 does not fit in 32 bits. The failure also replaces the 5 read before with 0, so a
    // caller cannot rely on a default set beforehand.
    EXPECT_FALSE(CommonUtil::TryGetInt(value, "l", i));
    EXPECT_EQ(i, 0);
    int64_t l = 0;
    // Widening is accepted: a small integer can be read as a long, though not as a double or
    // float.
    EXPECT_TRUE(CommonUtil::TryGetLong(value, "i", l));
    EXPECT_TRUE(CommonUtil::TryGetLong(value, "l", l));
    EXPECT_EQ(l, int64_t{1} << 40);
    double d = -1;
    EXPECT_FALSE(CommonUtil::TryGetDouble(value, "i", d)); // an int is not a double
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(CommonUtil::TryGetDouble(value, "d", d));
    EXPECT_EQ(d, 2.5);
    float f = -1;
    EXPECT_TRUE(CommonUtil::TryGetFloat(value, "d", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_FALSE(CommonUtil::TryGetFloat(value, "i", f));
    std::string s;
    EXPECT_TRUE(CommonUtil::TryGetString(value, "s", s));
    EXPECT_EQ(s, "txt");
    // The string reader also takes a number and gives its text.
    EXPECT_TRUE(CommonUtil::TryGetString(value, "i", s));
    EXPECT_EQ(s, "5");
    bool b = false;
    EXPECT_TRUE(CommonUtil::TryGetBool(value, "b", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(CommonUtil::TryGetBool(value, "missing", b));
    const engine::Json* node = &value;
    // An array has no named members, so the read fails and clears the pointer that was set above.
    EXPECT_FALSE(CommonUtil::TryGetNode(engine::Json::array({1}), "i", node));
    EXPECT_EQ(node, nullptr);
}

TEST(CommonUtilTest, ExtractBetween) {
    EXPECT_EQ(CommonUtil::ExtractBetween("f(ab)", "(", ")"), "ab");
    EXPECT_EQ(CommonUtil::ExtractBetween("名(字)", "(", ")"), "字");
    // Caught by hand because the message is compared too: it lists the text and both marks, joined
    // by commas. Marks with nothing between them count as a failure, just like a missing end mark.
    try {
        CommonUtil::ExtractBetween("f()", "(", ")");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "括号数据提取失败:f(),(,)");
    }
    EXPECT_THROW(CommonUtil::ExtractBetween("f(a", "(", ")"), std::runtime_error);
}

class CommonUtilTree : public ::testing::Test {
protected:
    // X has two children named A. The first leads to a B without C, the second through M to a B
    // with C, so a search for A/B/C has to give up the first branch and try the second.
    void SetUp() override {
        root = engine::GameObject::Create("X");
        auto* a = engine::GameObject::Create("A", root->transform());
        auto* shallowB = engine::GameObject::Create("B", a->transform()); // B without C
        (void)shallowB;
        auto* a2 = engine::GameObject::Create("A", root->transform());
        auto* mid = engine::GameObject::Create("M", a2->transform());
        deepB = engine::GameObject::Create("B", mid->transform());
        deepC = engine::GameObject::Create("C", deepB->transform());
    }
    void TearDown() override { engine::Object::DestroyImmediate(root); }
    engine::GameObject* root = nullptr;
    engine::GameObject* deepB = nullptr;
    engine::GameObject* deepC = nullptr;
};

TEST_F(CommonUtilTree, FindChildByPath) {
    EXPECT_EQ(CommonUtil::FindChildByPath(root->transform(), "X"), root->transform());
    // Segments need not be direct children: M lies between A and B and is passed over.
    EXPECT_EQ(CommonUtil::FindChildByPath(root->transform(), "A/B/C"), deepC->transform());
    // With several segments the empty ones are dropped, unlike the single-segment "/C" below.
    EXPECT_EQ(CommonUtil::FindChildByPath(root->transform(), "/A//C/"), deepC->transform());
    EXPECT_EQ(CommonUtil::FindChildByPath(root->transform(), "C"), deepC->transform());
    EXPECT_EQ(CommonUtil::FindChildByPath(root->transform(), "/C"), nullptr); // one segment: whole text is the name
    EXPECT_EQ(CommonUtil::FindChildByPath(root->transform(), "A/Q"), nullptr);
}

} // namespace
} // namespace Game
