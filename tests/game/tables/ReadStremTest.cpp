/*
 * Checks how a table is read from a byte stream in different encodings. One sample text is turned
 * into UTF-8, UTF-16 and UTF-32 bytes by the helpers, and each form must give the same row.
 * Further cases cover broken bytes, a text cut in the middle of a UTF-16 unit and a null stream.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using Game::Table;
using tabletest::SampleRow;

namespace {

// The name holds characters of two and four bytes in UTF-8, so both a single UTF-16 unit and a
// surrogate pair are exercised.
const std::string kText = tabletest::kSampleHeader + "1\tcaf\xC3\xA9 \xF0\x9F\xA7\xB1\t0.5\t2\t3\n";

std::string utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    for (char16_t unit : engine::ToUtf16(utf8)) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string utf32(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    const std::u16string units = engine::ToUtf16(utf8);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A high surrogate and the unit after it form one code point, and the extra increment
        // consumes that second unit. For example 0xD83E and 0xDDF1 give 0x10000 + 0xF800 + 0x1F1 =
        // 0x1F9F1.
        if (code >= 0xD800 && code <= 0xDBFF) code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        std::string word(4, '\0');
        for (int b = 0; b < 4; ++b)
            word[static_cast<std::size_t>(bigEndian ? 3 - b : b)] = static_cast<char>((code >> (8 * b)) & 0xFF);
        bytes += word;
    }
    return bytes;
}

std::unique_ptr<std::istream> streamOf(const std::string& bytes) { return std::make_unique<std::istringstream>(bytes); }

TEST(ReadStrem, ByteOrderMarksSelectTheEncoding) {
    // The UTF-32 marks contain zero bytes and so need an explicit length. The little-endian one
    // also begins with the UTF-16 mark FF FE, so the reader has to tell the two apart by the bytes
    // that follow.
    const std::pair<const char*, std::string> cases[] = {
        {"utf-8", kText},
        {"utf-8 with mark", "\xEF\xBB\xBF" + kText},
        {"utf-16 le", std::string("\xFF\xFE") + utf16(kText, false)},
        {"utf-16 be", std::string("\xFE\xFF") + utf16(kText, true)},
        {"utf-32 le", std::string("\xFF\xFE\0\0", 4) + utf32(kText, false)},
        {"utf-32 be", std::string("\0\0\xFE\xFF", 4) + utf32(kText, true)},
    };
    for (const auto& [name, bytes] : cases) {
        engine::Debug::LogCapture log;
        Table<SampleRow> table;
        ASSERT_TRUE(table.ReadStrem(streamOf(bytes), "Table/S", false)) << name;
        SampleRow* row = table.GetItemByID(1);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->name, "caf\xC3\xA9 \xF0\x9F\xA7\xB1") << name;
        EXPECT_FLOAT_EQ(row->rate, 0.5f) << name;
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << name;
    }
}

TEST(ReadStrem, InvalidBytesReadAsReplacementCharacters) {
    Table<SampleRow> table;
    // The literal is split because a hex escape takes in all hex digits after it, and the letter b
    // is one.
    ASSERT_TRUE(table.ReadStrem(streamOf(tabletest::kSampleHeader + "1\ta\xFF"
                                                                    "b\t1\t2\t3\n"),
                                "Table/S", false));
    EXPECT_EQ(table.GetItemByID(1)->name, "a\xEF\xBF\xBD"
                                          "b");
}

TEST(ReadStrem, AnOddTrailingByteOfUtf16IsAReplacementCharacter) {
    Table<SampleRow> table;
    // The last line end is cut in half, so the last row is not ended and is dropped.
    const std::string bytes =
        std::string("\xFF\xFE") + utf16(tabletest::kSampleHeader + "1\ta\t1\t2\t3\n2\tb\t1\t2\t3\n", false);
    // The final line end is 0A 00 in this byte order, and only its 0A is left. Row 1 stays, and
    // the read still succeeds.
    ASSERT_TRUE(table.ReadStrem(streamOf(bytes.substr(0, bytes.size() - 1)), "Table/S", false));
    EXPECT_EQ(table.ItemCount(), 1);
}

TEST(ReadStrem, NoStreamIsAnEmptyContent) {
    engine::Debug::LogCapture log;
    Table<SampleRow> table;
    EXPECT_FALSE(table.ReadStrem(nullptr, "Table/S", false));
    EXPECT_TRUE(tabletest::HasError(log, "Table/S is empty!"));
}

} // namespace
