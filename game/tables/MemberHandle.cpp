/*
 * Names the kinds of a table value and converts values to array element types. Text goes through
 * CellParser and may fail, numbers are cast, and an empty value becomes zero or an empty string.
 */
#include "game/tables/MemberHandle.h"

#include "game/tables/CellParser.h"

namespace Game {

const char* TableValueKindName(const TableValue& value) {
    // The cases follow the order of the alternatives in TableValue, so a change to that order has
    // to be repeated here.
    switch (value.index()) {
    case 1:
        return "uint";
    case 2:
        return "int";
    case 3:
        return "float";
    case 4:
        return "double";
    case 5:
        return "string";
    default:
        return "empty";
    }
}

namespace {

// Shared by the int and float conversions, which differ only in the target type and the parser
// passed in.
template <class Number, class Parse>
Number numberOf(TableValue& value, Parse parse) {
    if (auto* text = std::get_if<std::string>(&value)) {
        std::string error;
        auto parsed = parse(*text, error);
        // Passes on the parser's message; throwing here leaves the array element unchanged.
        if (!parsed) throw TableError(error);
        return *parsed;
    }
    return std::visit(
        [](auto& v) -> Number {
            // A plain cast, so a float 3.7 read as an int gives 3.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
                return static_cast<Number>(v);
            else
                return Number{};
        },
        value);
}

} // namespace

template <>
std::int32_t convertElement<std::int32_t>(TableValue& value) {
    return numberOf<std::int32_t>(value, CellParser::Int32);
}

template <>
float convertElement<float>(TableValue& value) {
    return numberOf<float>(value, CellParser::Float);
}

template <>
std::string convertElement<std::string>(TableValue& value) {
    // Moves the text out, so the caller should not read value again afterwards.
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::visit(
        [](auto& v) -> std::string {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
                return std::to_string(v);
            else
                return {};
        },
        value);
}

} // namespace Game
