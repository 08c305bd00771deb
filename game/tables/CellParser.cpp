#include "game/tables/CellParser.h"

#include <charconv>
#include <cmath>

namespace Game {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string formatError(std::string_view text) {
    return "Input string was not in a correct format: '" + std::string(text) + "'";
}

std::string rangeError(std::string_view text) {
    return "Value was either too large or too small: '" + std::string(text) + "'";
}

// from_chars rejects a leading '+'; the platform accepts one sign of either kind.
template <typename T>
std::optional<T> integer(std::string_view text, std::string& error) {
    std::string_view body = trimmed(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '+' || body.front() == '-') {
        error = formatError(text);
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    if (end != body.data() + body.size() && ec != std::errc::result_out_of_range) {
        error = formatError(text);
        return std::nullopt;
    }
    const std::int64_t low = std::is_signed_v<T> ? -static_cast<std::int64_t>(std::numeric_limits<T>::max()) - 1 : 0;
    const auto high = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    bool fits = ec != std::errc::result_out_of_range &&
                (negative ? magnitude <= static_cast<std::uint64_t>(-low) : magnitude <= high);
    if (!fits) {
        error = rangeError(text);
        return std::nullopt;
    }
    if (negative) return static_cast<T>(-static_cast<std::int64_t>(magnitude));
    return static_cast<T>(magnitude);
}

template <typename T>
std::optional<T> real(std::string_view text, std::string& error) {
    std::string_view body = trimmed(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    T value{};
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (body.empty() || body.front() == '+' || body.front() == '-' || end != body.data() + body.size()) {
        error = formatError(text);
        return std::nullopt;
    }
    if (ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, as the platform does.
        value = std::fabs(value) >= 1 ? std::numeric_limits<T>::infinity() : T{0};
    }
    return negative ? -value : value;
}

} // namespace

std::optional<std::int32_t> CellParser::Int32(std::string_view text, std::string& error) {
    return integer<std::int32_t>(text, error);
}
std::optional<std::uint32_t> CellParser::UInt32(std::string_view text, std::string& error) {
    return integer<std::uint32_t>(text, error);
}
std::optional<float> CellParser::Float(std::string_view text, std::string& error) {
    return real<float>(text, error);
}
std::optional<double> CellParser::Double(std::string_view text, std::string& error) {
    return real<double>(text, error);
}

} // namespace Game
