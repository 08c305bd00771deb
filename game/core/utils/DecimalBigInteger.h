#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

// A signed integer of any size kept as decimal digits, with the few operations the short
// number text needs: comparison, truncating division by a power of ten, and conversions.
class DecimalBigInteger {
public:
    DecimalBigInteger() = default;
    DecimalBigInteger(std::int64_t value);
    // An optional sign followed by decimal digits; throws std::invalid_argument otherwise.
    static DecimalBigInteger Parse(std::string_view text);

    // -1, 0 or 1.
    int Sign() const;
    DecimalBigInteger Abs() const;
    DecimalBigInteger operator-() const;
    // The quotient by 10^exponent, truncated toward zero.
    DecimalBigInteger DivideByPowerOfTen(std::int32_t exponent) const;
    // The nearest double (infinite beyond its range).
    double ToDouble() const;
    // Natural logarithm: minus infinity for zero, NaN below zero.
    double Log() const;
    // Throws std::overflow_error outside the 32-bit range.
    std::int32_t ToInt32() const;

    friend std::strong_ordering operator<=>(const DecimalBigInteger& a, const DecimalBigInteger& b);
    friend bool operator==(const DecimalBigInteger& a, const DecimalBigInteger& b) = default;

private:
    static std::strong_ordering CompareMagnitude(const std::string& a, const std::string& b);

    bool negative_ = false;
    std::string digits_ = "0"; // most significant first, no leading zeros
};

} // namespace Game
