#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number text in the en-US culture: standard formats D, E, F, G, N, P, X (letter plus up to
// two precision digits) and custom formats of 0 # . , % with quotes, '\' escapes and ';' sections.
//
// Floating-point rule: a double is first taken to 15 significant decimal digits and a float to 7
// (17 and 9 for G above 15 / 7 digits and E above 14 / 6), from its shortest round-trip text with
// halves rounded away from zero. That digit string is then rounded to the format's precision,
// again halving away from zero: F0 of 2.5 is "3", F2 of 0.125 is "0.13", F2 of 1.005 is "1.01".
// A negative value that rounds to zero keeps its sign in F, N, P and E ("-0"); a custom format
// drops it when every digit shown is zero. -0.0 itself prints as 0. The default text is G15 for
// double and G7 for float, with at least two exponent digits: 1E-05, 1E+20, 1.234568E+08.
class NumberFormatter {
public:
    // bits is the width of the source type (two's complement of that width for X of a negative value).
    static std::string Format(std::int64_t value, int bits, std::string_view format);
    static std::string Format(std::uint64_t value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
};

} // namespace engine
