#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One typed value of an event property: 32-bit or 64-bit integer, 32-bit or 64-bit float, or text.
using EventValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;

// Event properties in the order they were added.
using EventProperties = std::vector<std::pair<std::string, EventValue>>;

// The kind name of a value as the event log stores it: "int", "long", "float", "double" or "text".
const char* EventValueKind(const EventValue& value);

// The value's text form (numbers in their shortest round-trip form).
std::string EventValueText(const EventValue& value);

// The value of a stored kind and text; text when the kind is unknown or the number does not parse.
EventValue EventValueFrom(const std::string& kind, const std::string& text);

} // namespace platform
