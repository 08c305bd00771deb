#pragma once

#include "engine/text/FormatArg.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Composite formatting in the en-US culture: "{index[,alignment][:format]}" items, "{{" and "}}"
// for literal braces. A positive alignment pads on the left, a negative one on the right, counting
// UTF-16 units. A malformed format string or an index without an argument throws FormatError.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

} // namespace engine
