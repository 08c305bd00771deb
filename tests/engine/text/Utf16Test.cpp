/*
 * Pins down functions that take UTF-8 text but count, search and cut it in UTF-16 code units. The
 * shared sample kMixed has characters of one to four bytes, so positions in bytes, characters and
 * units all differ. Malformed input and predicates applied to single units are covered at the end.
 */
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// "a", U+00E9 (2 bytes), U+7816 (3 bytes), U+1F9F1 (4 bytes, a surrogate pair), "z".
const std::string kMixed = "a\xc3\xa9\xe7\xa0\x96\xf0\x9f\xa7\xb1z";
const std::string kBrick = "\xf0\x9f\xa7\xb1";

TEST(Utf16, LengthCountsCodeUnits) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length(kMixed), 6u);
    EXPECT_EQ(ToUtf16(kMixed), u"a\u00e9\u7816\U0001F9F1z");
    EXPECT_EQ(FromUtf16(u"a\u00e9\u7816\U0001F9F1z"), kMixed);
}

TEST(Utf16, CharAtGivesUnitsIncludingSurrogateHalves) {
    EXPECT_EQ(Utf16CharAt(kMixed, 1), u'\u00e9');
    // U+1F9F1 less 0x10000 is 0xF9F1: its upper bits, 0x3E, give 0xD83E and its low ten bits,
    // 0x1F1, give 0xDDF1.
    EXPECT_EQ(Utf16CharAt(kMixed, 3), char16_t{0xD83E});
    EXPECT_EQ(Utf16CharAt(kMixed, 4), char16_t{0xDDF1});
    EXPECT_EQ(Utf16CharAt(kMixed, 5), u'z');
    EXPECT_THROW(Utf16CharAt(kMixed, 6), std::out_of_range);
}

struct SubstringCase {
    std::size_t start;
    std::size_t length;
    std::string expected;
};

TEST(Utf16, SubstringCutsOnUnitsWithoutSplittingPairs) {
    // A length that runs past the end is clipped, and a start at or beyond unit 6 gives an empty
    // string. With start 1 and npos the plain sum would wrap to 0, yet the rest of the text is
    // expected.
    const SubstringCase cases[] = {
        {0, 6, kMixed},
        {0, 2, "a\xc3\xa9"},
        {2, 1, "\xe7\xa0\x96"},
        {3, 2, kBrick},
        {0, 4, "a\xc3\xa9\xe7\xa0\x96"}, // end inside the pair: the half is left out
        {4, 2, "z"},                     // start inside the pair: the half is left out
        {4, 1, ""},
        {5, 100, "z"},
        {6, 1, ""},
        {50, 3, ""},
        {1, std::u16string::npos, "\xc3\xa9\xe7\xa0\x96\xf0\x9f\xa7\xb1z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Substring(kMixed, c.start, c.length), c.expected) << c.start << "," << c.length;
    }
}

TEST(Utf16, IndexOfCountsUnits) {
    EXPECT_EQ(Utf16IndexOf(kMixed, "z"), 5);
    EXPECT_EQ(Utf16IndexOf(kMixed, kBrick), 3);
    EXPECT_EQ(Utf16IndexOf(kMixed, "a", 1), -1);
    EXPECT_EQ(Utf16IndexOf(kMixed, "q"), -1);
    EXPECT_EQ(Utf16IndexOf("abab", "ab", 1), 2);
    EXPECT_EQ(Utf16IndexOf("abc", "", 2), 2);
}

TEST(Utf16, InvalidUtf8ReadsAsReplacementCharacters) {
    // In order: a byte that cannot begin a sequence, three sequences cut short, an encoded
    // surrogate and an overlong form of '/'.
    const std::string cases[] = {"\xff", "a\xc3", "\xe7\xa0", "\xf0\x9f\xa7", "\xed\xa0\x80", "\xc0\xaf"};
    for (const auto& text : cases) {
        const std::u16string units = ToUtf16(text);
        // Calling back() on an empty string is undefined, so an empty result has to end the test
        // here.
        ASSERT_FALSE(units.empty());
        EXPECT_EQ(units.back(), u'\uFFFD');
        EXPECT_EQ(Utf16Length(text), units.size());
        EXPECT_EQ(Utf16Substring(text, 0, 1).empty(), false);
    }
    EXPECT_EQ(FromUtf16(u"x\xD83E"), "x\xef\xbf\xbd");
}

TEST(Utf16, UnitPredicates) {
    const auto isSurrogate = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; };
    EXPECT_TRUE(Utf16AnyUnit(kMixed, isSurrogate));
    EXPECT_FALSE(Utf16AnyUnit("plain", isSurrogate));
    // Both halves match the predicate, so the pair goes as a whole and leaves no stray half to be
    // replaced.
    EXPECT_EQ(Utf16RemoveUnits(kMixed, isSurrogate), "a\xc3\xa9\xe7\xa0\x96z");
}

} // namespace
} // namespace engine
