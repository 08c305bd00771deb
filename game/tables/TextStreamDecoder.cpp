/*
 * Turns raw bytes into UTF-8 by way of UTF-16. Decode picks the encoding from the leading mark,
 * and the helpers build UTF-16 units that the engine then converts.
 */
#include "game/tables/TextStreamDecoder.h"

#include "engine/text/Utf16.h"

#include <cstdint>

namespace Game {
namespace {

constexpr char16_t kReplacement = u'\xFFFD';

bool startsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// Joins `width` bytes into one number, highest byte first. Little-endian input is read from its
// last byte back: 41 00 gives 0x0041. The cast to an unsigned byte stops values from 0x80 up from
// being sign-extended.
std::uint32_t unitAt(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        unit = (unit << 8) | byte;
    }
    return unit;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    std::size_t at = 0;
    for (; at + 2 <= bytes.size(); at += 2) units.push_back(static_cast<char16_t>(unitAt(bytes, at, 2, bigEndian)));
    // One odd byte is left over, too short for a unit, and becomes a single U+FFFD.
    if (at < bytes.size()) units.push_back(kReplacement);
    return engine::FromUtf16(units);
}

std::string fromUtf32(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        const std::uint32_t code = unitAt(bytes, at, 4, bigEndian);
        // Surrogate values are not characters in UTF-32. Passed on, two of them in a row could
        // join into a character that the input never held.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            units.push_back(kReplacement);
        } else if (code >= 0x10000) {
            // Codes above 0xFFFF need two units: 0x1F600 less 0x10000 is 0xF600, whose upper bits
            // give 0xD83D and lower ten bits 0xDE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    if (at < bytes.size()) units.push_back(kReplacement);
    return engine::FromUtf16(units);
}

} // namespace

std::string TextStreamDecoder::Decode(std::string_view bytes) {
    using namespace std::string_view_literals;
    // UTF-8 also goes through UTF-16 and back, which is where invalid sequences get replaced.
    if (startsWith(bytes, "\xEF\xBB\xBF"sv)) return engine::FromUtf16(engine::ToUtf16(bytes.substr(3)));
    // Must come before the UTF-16 test, because FF FE also begins this mark. The sv suffix keeps
    // the zero bytes, which would otherwise end the literal.
    if (startsWith(bytes, "\xFF\xFE\0\0"sv)) return fromUtf32(bytes.substr(4), false);
    if (startsWith(bytes, "\0\0\xFE\xFF"sv)) return fromUtf32(bytes.substr(4), true);
    if (startsWith(bytes, "\xFF\xFE"sv)) return fromUtf16(bytes.substr(2), false);
    if (startsWith(bytes, "\xFE\xFF"sv)) return fromUtf16(bytes.substr(2), true);
    return engine::FromUtf16(engine::ToUtf16(bytes));
}

} // namespace Game
