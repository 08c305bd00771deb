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

} // namespace

std::optional<std::int32_t> CellParser::Int32(std::string_view text, std::string& error) {
    return parsed(text, error, [](std::string_view t) { return engine::ParseInt(t); });
}

std::optional<std::uint32_t> CellParser::UInt32(std::string_view text, std::string& error) {
    auto value = parsed(text, error, [](std::string_view t) { return engine::ParseLong(t); });
    if (!value) return std::nullopt;
    if (*value < 0 || *value > std::numeric_limits<std::uint32_t>::max()) {
        error = "Value was either too large or too small for a UInt32: '" + std::string(text) + "'";
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

std::optional<float> CellParser::Float(std::string_view text, std::string& error) {
    return parsed(text, error, [](std::string_view t) { return engine::ParseFloat(t); });
}

std::optional<double> CellParser::Double(std::string_view text, std::string& error) {
    return parsed(text, error, [](std::string_view t) { return engine::ParseDouble(t); });
}

} // namespace Game
