/*
 * Turns the held value into text by switching on kind_, which also tells which member of the union
 * may be read.
 */
#include "engine/text/FormatArg.h"

#include "engine/text/NumberFormatter.h"

namespace engine {

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
    case Kind::Signed:
        // The value was widened to 64 bits when stored, so bits_ passes on the width of its
        // original type.
        return NumberFormatter::Format(value_.i, bits_, format);
    case Kind::Unsigned:
        return NumberFormatter::Format(value_.u, format);
    case Kind::Bool:
        return value_.b ? "True" : "False";
    case Kind::Char:
        return std::string(1, value_.c);
    case Kind::Float:
        return NumberFormatter::Format(value_.f, format);
    case Kind::Double:
        return NumberFormatter::Format(value_.d, format);
    case Kind::Text:
        return std::string(text_);
    case Kind::Object:
        return print_(object_, format);
    }
    return {};
}

} // namespace engine
