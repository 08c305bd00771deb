/*
 * Parses text into integers, reals and bools, reporting failure by return value, with throwing
 * variants layered on top. Integers are trimmed and accumulated digit by digit under overflow
 * checks. Reals are first rewritten by Canonical into text that from_chars accepts, and a float is
 * narrowed from the double result. The Parse functions hand the matching TryParse function to
 * ParseOrThrow, so both families accept exactly the same text.
 */
#include "engine/text/NumberParse.h"

#include "engine/text/FormatError.h"
#include "engine/text/TextSplit.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Integer>
bool TryParseInteger(std::string_view text, Integer& result) {
    result = 0;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // Only one sign is taken, after trimming, so "+-5" and "- 5" both fail in the digit loop.
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Accumulate toward the sign so the most negative value parses.
    Integer value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
        const Integer digit = c - '0';
        // For a 32-bit int, "2147483648" reaches 2147483640 and adding 8 overflows, so it fails;
        // with a leading '-' the subtraction lands exactly on -2147483648 and succeeds.
        if (__builtin_mul_overflow(value, Integer{10}, &value)) return false;
        if (negative ? __builtin_sub_overflow(value, digit, &value) : __builtin_add_overflow(value, digit, &value)) {
            return false;
        }
    }
    result = value;
    return true;
}

// Rewrites the number into the plain form from_chars reads: sign, digits, '.', exponent.
bool Canonical(std::string_view text, std::string& out) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A '+' is dropped because from_chars rejects a leading plus; it does accept one in the
        // exponent.
        if (text[i] == '-') out += '-';
        ++i;
    }
    bool digits = false;
    // Commas after the first digit are skipped without checking group sizes, so "1,234" and
    // "12,34" both become "1234". A leading comma ends the loop.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            out += text[i];
            digits = true;
        } else if (text[i] != ',' || !digits) {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        out += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i];
            digits = true;
        }
    }
    // The flag covers both sides of the point: ".5" and "5." pass, "." alone does not.
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        if (i >= text.size() || !IsDigit(text[i])) return false;
        for (; i < text.size() && IsDigit(text[i]); ++i) out += text[i];
    }
    // Leftover text fails the parse, as in "1.5x" or "1.2.3".
    return i == text.size();
}

bool TryParseReal(std::string_view text, double& result) {
    result = 0;
    text = Trim(text);
    // These words match in this exact case only; "nan" goes on to Canonical, which finds no digit
    // and fails.
    if (text == "NaN") return result = std::numeric_limits<double>::quiet_NaN(), true;
    if (text == "Infinity") return result = std::numeric_limits<double>::infinity(), true;
    if (text == "-Infinity") return result = -std::numeric_limits<double>::infinity(), true;
    std::string plain;
    if (!Canonical(text, plain)) return false;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) return false;
    if (error == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way; a tiny value is zero, a huge one fails.
        const std::size_t e = plain.find_first_of("eE");
        // The exponent's sign tells the two apart: "1e-400" gives zero, "1e400" fails. Reading e +
        // 1 stays in range because Canonical requires a digit after the 'e'.
        if (e == std::string::npos || plain[e + 1] != '-') return false;
        value = plain.front() == '-' ? -0.0 : 0.0;
    } else if (error != std::errc{}) {
        return false;
    }
    result = value;
    return true;
}

template <class T, class TryParse>
T ParseOrThrow(std::string_view text, TryParse tryParse) {
    T value{};
    if (!tryParse(text, value)) throw FormatError("Input string was not in a correct format.");
    return value;
}

// Only text is folded, so lowerWord must already be lower case. Adding 32 maps ASCII 'A' (65) to
// 'a' (97).
bool EqualsIgnoreCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

} // namespace

bool TryParseInt(std::string_view text, int& result) { return TryParseInteger(text, result); }
bool TryParseLong(std::string_view text, std::int64_t& result) { return TryParseInteger(text, result); }
bool TryParseDouble(std::string_view text, double& result) { return TryParseReal(text, result); }

bool TryParseFloat(std::string_view text, float& result) {
    result = 0;
    double value = 0;
    if (!TryParseReal(text, value)) return false;
    const float narrowed = static_cast<float>(value);
    // "1e39" is finite as a double but infinite as a float, so it fails, while a parsed "Infinity"
    // passes through.
    if (std::isinf(narrowed) && !std::isinf(value)) return false;
    result = narrowed;
    return true;
}

bool TryParseBool(std::string_view text, bool& result) {
    result = false;
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return result = true, true;
    // result is already false here, so the return value only says whether the word was recognised.
    return EqualsIgnoreCase(text, "false");
}

int ParseInt(std::string_view text) { return ParseOrThrow<int>(text, TryParseInt); }
std::int64_t ParseLong(std::string_view text) { return ParseOrThrow<std::int64_t>(text, TryParseLong); }
float ParseFloat(std::string_view text) { return ParseOrThrow<float>(text, TryParseFloat); }
double ParseDouble(std::string_view text) { return ParseOrThrow<double>(text, TryParseDouble); }
bool ParseBool(std::string_view text) { return ParseOrThrow<bool>(text, TryParseBool); }

} // namespace engine
