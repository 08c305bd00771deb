#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An argument or result of a call into a native class: nothing, a flag, an integer, a number or text.
using NativeValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using NativeArguments = std::vector<NativeValue>;

} // namespace platform
