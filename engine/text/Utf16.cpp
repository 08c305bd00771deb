/*
 * Converts between UTF-8 and UTF-16 through ICU and builds the unit-based string operations on
 * those two conversions. The operations turn the whole text into UTF-16 first, so their cost grows
 * with its length even for a single character, and a loop over Utf16CharAt converts the text again
 * at each step. Results that are text go back through FromUtf16.
 */
#include "engine/text/Utf16.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace engine {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// ICU takes 32-bit lengths. The limit is a third of INT32_MAX so that the buffer of three bytes
// per unit in FromUtf16 still fits.
int32_t CheckedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX / 3)) {
        throw std::length_error("text too long for UTF-16 conversion");
    }
    return static_cast<int32_t>(size);
}

// An offset between the halves of a surrogate pair.
bool SplitsPair(std::u16string_view units, std::size_t offset) {
    return offset > 0 && offset < units.size() && U16_IS_LEAD(units[offset - 1]) && U16_IS_TRAIL(units[offset]);
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    const int32_t sourceLength = CheckedLength(text.size());
    std::u16string units(text.size(), u'\0'); // never more units than bytes
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &written, text.data(), sourceLength,
                         kReplacement, nullptr, &status);
    // A completely filled buffer leaves no room for a terminator, which ICU reports as a warning;
    // U_FAILURE lets warnings pass.
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("UTF-8 to UTF-16 failed: ") + u_errorName(status));
    }
    units.resize(static_cast<std::size_t>(written));
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    const int32_t sourceLength = CheckedLength(text.size());
    // A unit needs at most three bytes, as does U+FFFD; a surrogate pair needs four for its two
    // units.
    std::string bytes(text.size() * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), static_cast<int32_t>(bytes.size()), &written, text.data(), sourceLength,
                       kReplacement, nullptr, &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("UTF-16 to UTF-8 failed: ") + u_errorName(status));
    }
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

std::size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

char16_t Utf16CharAt(std::string_view text, std::size_t index) {
    const std::u16string units = ToUtf16(text);
    if (index >= units.size()) {
        throw std::out_of_range("Utf16CharAt: index " + std::to_string(index) + " past length " +
                                std::to_string(units.size()));
    }
    return units[index];
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length) {
    const std::u16string units = ToUtf16(text);
    std::size_t begin = std::min(start, units.size());
    // Limiting length to the units left before adding keeps the default npos from overflowing the
    // sum.
    std::size_t end = begin + std::min(length, units.size() - begin);
    // With units a, D83D, DE00, b, a start of 2 moves to 3, and an end of 2 moves back to 1.
    if (SplitsPair(units, begin)) {
        ++begin;
    }
    if (SplitsPair(units, end)) {
        --end;
    }
    // An empty range inside a pair leaves begin above end, so the comparison also keeps the
    // subtraction from wrapping.
    return begin < end ? FromUtf16(std::u16string_view(units).substr(begin, end - begin)) : std::string();
}

std::ptrdiff_t Utf16IndexOf(std::string_view text, std::string_view value, std::size_t start) {
    const std::size_t found = ToUtf16(text).find(ToUtf16(value), start);
    return found == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(found);
}

bool Utf16AnyUnit(std::string_view text, const Utf16UnitTest& test) {
    const std::u16string units = ToUtf16(text);
    return std::any_of(units.begin(), units.end(), test);
}

std::string Utf16RemoveUnits(std::string_view text, const Utf16UnitTest& test) {
    std::u16string units = ToUtf16(text);
    // The test sees surrogate halves one by one; removing just one half leaves the other to be
    // written as U+FFFD.
    std::erase_if(units, test);
    return FromUtf16(units);
}

} // namespace engine
