#pragma once

#include <stdexcept>

namespace engine {

// A value, or the result of date and time arithmetic, lies outside the representable range.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

} // namespace engine
