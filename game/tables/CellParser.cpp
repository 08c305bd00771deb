#include "game/tables/CellParser.h"

#include "engine/text/FormatError.h"
#include "engine/text/NumberParse.h"

#include <limits>

namespace Game {
namespace {

// The engine parser's own description of why the text is not a number.
template <class Parse>
auto parsed(std::string_view text, std::string& error, Parse parse) -> std::optional<decltype(parse(text))> {
    try {
        return parse(text);
    } catch (const engine::FormatError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The common cell, an optional '-' and one to nine digits, read without the general parser
// (which reads it the same); none for any other text.
std::optional<std::int32_t> plainInt(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    for (const char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Digits with at most one '.' among them, `fraction` digits after it. Up to 15 digits lie below
// 2^53 and a power of ten up to 10^22 is exact, so the one division rounds as from_chars does.
double exactDecimal(std::string_view digits, std::size_t fraction, bool negative) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    std::int64_t mantissa = 0;
    for (const char c : digits)
        if (c != '.') mantissa = mantissa * 10 + (c - '0');
    const double value = static_cast<double>(mantissa) / kPowers[fraction];
    return negative ? -value : value;
}

// The common real cell, an optional '-' then digits with at most one '.' between digits, in at
// most 15 characters: the general parser hands such text to from_chars unchanged.
std::optional<double> plainReal(std::string_view text) {
    const std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() > 15 || text.size() == sign) return std::nullopt;
    const std::size_t point = text.find('.', sign);
    for (std::size_t i = sign; i < text.size(); ++i)
        if (!isDigit(text[i]) && i != point) return std::nullopt;
    if (point == sign || point + 1 == text.size()) return std::nullopt;
    return exactDecimal(text.substr(sign), point == std::string_view::npos ? 0 : text.size() - point - 1, sign == 1);
}

} // namespace

std::optional<std::int32_t> CellParser::Int32(std::string_view text, std::string& error) {
    if (auto plain = plainInt(text)) return plain;
    return parsed(text, error, [](std::string_view t) { return engine::ParseInt(t); });
}

std::optional<std::uint32_t> CellParser::UInt32(std::string_view text, std::string& error) {
    if (text.empty() || text.front() != '-')
        if (auto plain = plainInt(text)) return static_cast<std::uint32_t>(*plain);
    auto value = parsed(text, error, [](std::string_view t) { return engine::ParseLong(t); });
    if (!value) return std::nullopt;
    if (*value < 0 || *value > std::numeric_limits<std::uint32_t>::max()) {
        error = "Value was either too large or too small for a UInt32: '" + std::string(text) + "'";
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

std::optional<float> CellParser::Float(std::string_view text, std::string& error) {
    if (auto plain = plainReal(text)) return static_cast<float>(*plain);
    return parsed(text, error, [](std::string_view t) { return engine::ParseFloat(t); });
}

std::optional<double> CellParser::Double(std::string_view text, std::string& error) {
    if (auto plain = plainReal(text)) return plain;
    return parsed(text, error, [](std::string_view t) { return engine::ParseDouble(t); });
}

} // namespace Game
