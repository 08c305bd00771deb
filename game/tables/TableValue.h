#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Game {

// A typed cell value; monostate is "no value" (an empty holder or a failed cell).
using TableValue = std::variant<std::monostate, std::uint32_t, std::int32_t, float, double, std::string>;

} // namespace Game
