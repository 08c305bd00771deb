/*
 * Holds a whole number as a sign flag and a string of decimal digits, so its size is limited only
 * by memory. Each way of building a value keeps one form per number, without leading zeros and
 * with zero never negative. Comparison depends on that form: equality compares the fields
 * directly, and ordering takes the longer digit string as the larger magnitude. Scaling drops
 * digits from the end, and only the conversions to double and the logarithm lose precision.
 */
#include "game/core/utils/DecimalBigInteger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Game {

namespace {

// Digits a 64-bit unsigned integer holds without loss.
constexpr std::size_t kExactDigits = 18;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

DecimalBigInteger::DecimalBigInteger(std::int64_t value) : negative_(value < 0) {
    // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose magnitude does
    // not fit a signed integer.
    std::uint64_t magnitude = negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    digits_ = std::to_string(magnitude);
}

DecimalBigInteger DecimalBigInteger::Parse(std::string_view text) {
    DecimalBigInteger result;
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (!AllDigits(digits)) throw std::invalid_argument("not an integer: " + std::string(text));
    // Leaves at least one digit. "007" loses two zeros; for "000" the search finds nothing, so the
    // minimum picks size - 1 and "0" remains.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    result.digits_ = std::string(digits);
    // "-0" is stored as plain zero, otherwise it would compare unequal to "0".
    result.negative_ = text.front() == '-' && result.digits_ != "0";
    return result;
}

int DecimalBigInteger::Sign() const {
    if (digits_ == "0") return 0;
    return negative_ ? -1 : 1;
}

DecimalBigInteger DecimalBigInteger::Abs() const {
    DecimalBigInteger result = *this;
    result.negative_ = false;
    return result;
}

DecimalBigInteger DecimalBigInteger::operator-() const {
    DecimalBigInteger result = *this;
    // Zero stays non-negative when negated, for the sake of equality.
    result.negative_ = !negative_ && Sign() != 0;
    return result;
}

DecimalBigInteger DecimalBigInteger::DivideByPowerOfTen(std::int32_t exponent) const {
    if (exponent <= 0) return *this;
    const auto dropped = static_cast<std::size_t>(exponent);
    // With no digit left the quotient is a plain zero, which also drops the sign: -5 by 10^1 gives
    // 0, while -1999 by 10^3 gives -1.
    if (dropped >= digits_.size()) return {};
    DecimalBigInteger result = *this;
    result.digits_.resize(digits_.size() - dropped);
    return result;
}

double DecimalBigInteger::ToDouble() const {
    const double magnitude = std::strtod(digits_.c_str(), nullptr);
    return negative_ ? -magnitude : magnitude;
}

// For long numbers only the first 18 digits are converted, and each remaining digit adds ln 10. A
// number of 400 digits would be infinite as a double, yet its logarithm is that of the leading 18
// plus 382 times ln 10.
double DecimalBigInteger::Log() const {
    if (Sign() < 0) return std::numeric_limits<double>::quiet_NaN();
    if (digits_.size() <= kExactDigits) return std::log(ToDouble());
    const double leading = static_cast<double>(std::stoull(digits_.substr(0, kExactDigits)));
    return std::log(leading) + static_cast<double>(digits_.size() - kExactDigits) * std::numbers::ln10;
}

std::int32_t DecimalBigInteger::ToInt32() const {
    // With the range checked first, stoll and the narrowing cast cannot overflow.
    if (*this < DecimalBigInteger(std::numeric_limits<std::int32_t>::min()) ||
        *this > DecimalBigInteger(std::numeric_limits<std::int32_t>::max())) {
        throw std::overflow_error("value out of the 32-bit range");
    }
    return static_cast<std::int32_t>(std::stoll((negative_ ? "-" : "") + digits_));
}

// Length decides first because there are no leading zeros: "99" is below "100". At equal length,
// text order is numeric order.
std::strong_ordering DecimalBigInteger::CompareMagnitude(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
}

std::strong_ordering operator<=>(const DecimalBigInteger& a, const DecimalBigInteger& b) {
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    const std::strong_ordering magnitude = DecimalBigInteger::CompareMagnitude(a.digits_, b.digits_);
    // Among negative numbers the larger magnitude is the smaller value, so the order is reversed:
    // -5 comes before -3.
    return a.negative_ ? 0 <=> magnitude : magnitude;
}

} // namespace Game
