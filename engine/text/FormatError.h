#pragma once

#include <stdexcept>

namespace engine {

// A malformed format string, an argument a format cannot take, or text that does not parse.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
