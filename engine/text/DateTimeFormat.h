#pragma once

#include <string>
#include <string_view>

namespace engine {

class DateTime;

// Date and time text in the en-US culture: the standard formats "o"/"O" (round trip),
// "s" (sortable), "d" (M/d/yyyy) and "G" (M/d/yyyy h:mm:ss tt), and custom formats of
// y M d h H m s f F t z K, quoted literals, '\' escapes and the '%' single-specifier prefix.
class DateTimeFormat {
public:
    static std::string Format(const DateTime& value, std::string_view format); // throws FormatError
    // Exact parse: every field and literal of the format must match, with nothing left over.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
};

} // namespace engine
