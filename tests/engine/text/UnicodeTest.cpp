/*
 * Checks the engine's sorting of code points into Unicode categories and its use as a filter on
 * text. One test compares a table of code points with their expected categories, the next tries
 * the yes/no helpers, and the last joins those helpers in a predicate handed to the Utf16
 * functions.
 */
#include "engine/text/Unicode.h"

#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CategoryCase {
    char32_t codePoint;
    UnicodeCategory category;
};

TEST(Unicode, CategoriesFromIcu) {
    // The table includes both halves of a surrogate pair, the noncharacter 0xFFFF and 0x110000,
    // one past the last code point; the latter two must come back as not assigned.
    const CategoryCase cases[] = {
        {U'A', UnicodeCategory::UppercaseLetter},
        {U'a', UnicodeCategory::LowercaseLetter},
        {U'7', UnicodeCategory::DecimalDigitNumber},
        {U'\u2167', UnicodeCategory::LetterNumber},
        {U'\u00BD', UnicodeCategory::OtherNumber},
        {U'\u7816', UnicodeCategory::OtherLetter},
        {U' ', UnicodeCategory::SpaceSeparator},
        {0xD83E, UnicodeCategory::Surrogate},
        {0xDDF1, UnicodeCategory::Surrogate},
        {0xE000, UnicodeCategory::PrivateUse},
        {0xF8FF, UnicodeCategory::PrivateUse},
        {0x10FFFD, UnicodeCategory::PrivateUse},
        {0x0378, UnicodeCategory::OtherNotAssigned},
        {0xFFFF, UnicodeCategory::OtherNotAssigned},
        {0x110000, UnicodeCategory::OtherNotAssigned},
        {U'\u2705', UnicodeCategory::OtherSymbol},
        {U'\n', UnicodeCategory::Control},
        {U'$', UnicodeCategory::CurrencySymbol},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetUnicodeCategory(c.codePoint), c.category) << std::hex << static_cast<unsigned>(c.codePoint);
    }
}

TEST(Unicode, Predicates) {
    EXPECT_TRUE(IsSurrogate(0xD800));
    EXPECT_FALSE(IsSurrogate(U'a'));
    EXPECT_TRUE(IsPrivateUse(0xE123));
    EXPECT_FALSE(IsPrivateUse(U'a'));
    EXPECT_TRUE(IsUnassigned(0x0378));
    EXPECT_FALSE(IsUnassigned(U'a'));
    EXPECT_TRUE(IsLetter(U'\u00E9'));
    EXPECT_FALSE(IsLetter(U'1'));
    EXPECT_TRUE(IsNumber(U'\u0663'));
    EXPECT_FALSE(IsNumber(U'x'));
}

TEST(Unicode, FilteringUnitsOfANameByCategory) {
    // The predicate sees one UTF-16 unit at a time, so a character above U+FFFF is caught by its
    // surrogate halves, not by its own category.
    const auto unwanted = [](char16_t unit) {
        return IsSurrogate(unit) || IsPrivateUse(unit) || IsUnassigned(unit) || (unit >= 0x2702 && unit <= 0x27B0);
    };
    EXPECT_FALSE(Utf16AnyUnit("Player01", unwanted));
    EXPECT_TRUE(Utf16AnyUnit("ok\xe2\x9c\x85", unwanted));     // U+2705
    EXPECT_TRUE(Utf16AnyUnit("hi\xf0\x9f\x98\x80", unwanted)); // U+1F600
    EXPECT_TRUE(Utf16AnyUnit("\xee\x80\x80", unwanted));       // U+E000
    // The literal is split because a hex escape takes in every hex digit after it: \x82c would be
    // read as one number.
    EXPECT_EQ(Utf16RemoveUnits("ab\xe2\x9c\x82"
                               "c",
                               unwanted),
              "abc"); // U+2702
    EXPECT_EQ(Utf16RemoveUnits("a\xf0\x9f\x98\x80"
                               "b\xcd\xb8",
                               unwanted),
              "ab"); // U+1F600, U+0378
}

} // namespace
} // namespace engine
