#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Engine strings are UTF-8; these count and cut them in UTF-16 code units, the unit in which the
// game measures "characters". Invalid UTF-8 reads as U+FFFD (one unit per invalid sequence), and
// unpaired surrogates write as U+FFFD. A cut never splits a code point: a start or end that falls
// between the two halves of a surrogate pair moves so that the half pair is left out.
namespace engine {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

std::size_t Utf16Length(std::string_view text);

// The code unit at index (a surrogate half for characters outside the Basic Multilingual Plane).
// Raises std::out_of_range when index >= Utf16Length(text).
char16_t Utf16CharAt(std::string_view text, std::size_t index);

// Up to length units from start; a start past the end gives "", a length past the end stops there.
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length = std::u16string::npos);

// The unit index of the first occurrence of value at or after start (ordinal), or -1.
std::ptrdiff_t Utf16IndexOf(std::string_view text, std::string_view value, std::size_t start = 0);

using Utf16UnitTest = std::function<bool(char16_t)>;

// Whether any UTF-16 unit of text passes the test.
bool Utf16AnyUnit(std::string_view text, const Utf16UnitTest& test);

// Text without the UTF-16 units that pass the test.
std::string Utf16RemoveUnits(std::string_view text, const Utf16UnitTest& test);

} // namespace engine
