/*
 * Converts property values to a kind name and a text, and back again. Kind and text have to be
 * stored together, since the text 3 alone could be an int, a long, a float or a double.
 */
#include "platform/analytics/EventValue.h"

#include <array>
#include <charconv>

namespace platform {

namespace {

template <class Number>
std::string NumberText(Number number) {
    std::array<char, 40> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

template <class Number>
EventValue ParseNumber(const std::string& text) {
    // The whole text must be a number in range: "12abc", or "3000000000" read as int, comes back
    // as text.
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return text;
    return number;
}

} // namespace

const char* EventValueKind(const EventValue& value) {
    // Indexed by the variant's alternative, so the order must match the type list of EventValue.
    static constexpr std::array<const char*, 5> kinds = {"int", "long", "float", "double", "text"};
    return kinds[value.index()];
}

std::string EventValueText(const EventValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::visit(
        [](const auto& number) -> std::string {
            // Strings have returned above, but visit compiles this lambda for every alternative,
            // including text.
            if constexpr (std::is_same_v<std::decay_t<decltype(number)>, std::string>)
                return number;
            else
                return NumberText(number);
        },
        value);
}

EventValue EventValueFrom(const std::string& kind, const std::string& text) {
    if (kind == "int") return ParseNumber<std::int32_t>(text);
    if (kind == "long") return ParseNumber<std::int64_t>(text);
    if (kind == "float") return ParseNumber<float>(text);
    if (kind == "double") return ParseNumber<double>(text);
    return text;
}

} // namespace platform
