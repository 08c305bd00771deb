#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Number parsing of table cells with the engine parsers (decimal, "." as point, white space around).
// Each returns no value and fills error with a description when the text is not a number.
class CellParser {
public:
    static std::optional<std::int32_t> Int32(std::string_view text, std::string& error);
    static std::optional<std::uint32_t> UInt32(std::string_view text, std::string& error);
    static std::optional<float> Float(std::string_view text, std::string& error);
    static std::optional<double> Double(std::string_view text, std::string& error);
};

} // namespace Game
