/*
 * Turns integers and floating-point numbers into text, following either a letter with an optional
 * precision or a custom pattern of placeholders. A value is first reduced to a DecimalNumber, so
 * rounding, grouping and padding work on decimal characters and not on binary fractions.
 * ParseStandard then decides the path: a letter goes to FormatDecimal, anything else to
 * FormatCustom. Integers deal with hexadecimal, D and plain G before that point, and NaN and the
 * infinities return before the format is even looked at. A format that cannot be applied raises
 * FormatError.
 */
#include "engine/text/NumberFormatter.h"

#include "engine/text/FormatError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

// value = 0.d1d2d3... x 10^scale; digits carry no trailing zeros; zero has no digits.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// Restores the form the other helpers rely on. They test for zero with digits.empty(), so a number
// that has lost all its digits must also drop its scale.
void StripTrailingZeros(DecimalNumber& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

// Keeps the first `count` digits, rounding a half away from zero.
void RoundTo(DecimalNumber& number, int count) {
    // A negative count means the number lies more than one place below the last kept digit, so not
    // even a half can round up: 0.0004 to two decimals has scale -3 and count -1, giving zero.
    if (count < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    if (static_cast<int>(number.digits.size()) <= count) return;
    // Only the first dropped digit decides. A count of 0 is valid here: 0.5 to no decimals sees
    // '5', and the carry below makes it 1.
    const bool roundUp = number.digits[count] >= '5';
    number.digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && number.digits[i] == '9') --i;
        // Every kept digit was 9, or none was kept, so the carry creates a new leading digit: 9.96
        // to two digits goes from "996" with scale 1 to "1" with scale 2, which is 10.
        if (i < 0) {
            number.digits = "1";
            ++number.scale;
        } else {
            // Nines after the raised digit would become zeros, which are not stored, so they are
            // cut: "1996" to three digits becomes "2" with the scale unchanged.
            number.digits.resize(i + 1);
            ++number.digits[i];
        }
    }
    StripTrailingZeros(number);
}

// The scale is the digit count taken before the zeros are stripped, so 1200 becomes "12" with
// scale 4. The buffer has room for the 20 digits of the largest 64-bit value.
DecimalNumber FromMagnitude(std::uint64_t magnitude, bool negative) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    DecimalNumber number{negative, std::string(buffer, end), static_cast<int>(end - buffer)};
    StripTrailingZeros(number);
    if (magnitude == 0) number.scale = 0;
    return number;
}

// Parses the "d.dddde[+-]x" text of to_chars into digits and scale.
DecimalNumber FromScientificText(const char* begin, const char* end, bool negative) {
    DecimalNumber number{negative, {}, 0};
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') number.digits += *p;
    }
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so a '+' has to be stepped over.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // The text has one digit before its point and DecimalNumber has none, hence the extra one:
    // 1.5e+02 becomes "15" with scale 3.
    number.scale = exponent + 1;
    StripTrailingZeros(number);
    return number;
}

// Significant digits of a finite double: the shortest round-trip digits rounded to `precision`,
// or the correctly rounded digits for precision 17 and for subnormal numbers.
DecimalNumber FromDouble(double value, int precision) {
    // Negative zero is not below zero, so it is formatted without a sign.
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    char buffer[64];
    // Shortest digits serve for normal numbers: 15 decimal digits are coarser than their precision.
    // Subnormal numbers have fewer bits, so they get correctly rounded digits instead.
    const bool exact = precision >= 17 || (magnitude != 0 && magnitude < std::numeric_limits<double>::min());
    // In scientific form the precision counts digits after the point, so one less than the wanted
    // number of significant digits is passed.
    const auto result =
        exact ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1)
              : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    DecimalNumber number = FromScientificText(buffer, result.ptr, negative);
    // Removes the noise of binary arithmetic: 0.1 + 0.2 has the shortest digits
    // 0.30000000000000004, which at precision 15 become 0.3.
    RoundTo(number, precision);
    return number;
}

// Below nine digits the float is widened, which is exact, and its double digits are rounded.
// Otherwise eight decimals after the leading digit give nine correctly rounded digits, so no
// further rounding is needed.
DecimalNumber FromFloat(float value, int precision) {
    if (precision < 9) return FromDouble(static_cast<double>(value), precision);
    const bool negative = value < 0;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 8);
    return FromScientificText(buffer, result.ptr, negative);
}

[[noreturn]] void ThrowBadFormat() { throw FormatError("Format specifier was invalid."); }

struct StandardFormat {
    char letter = 0;
    int precision = -1; // -1 when none is given
};

// A letter followed by at most two digits is a standard format; anything else is custom.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    // An empty format counts as G without a precision.
    if (format.empty()) return StandardFormat{'G', -1};
    const char c = format[0];
    // The letter itself is not checked here: one that no formatter knows still counts as standard,
    // and FormatNumber then rejects it instead of treating it as a pattern.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) return std::nullopt;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return std::nullopt;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    return StandardFormat{c, precision};
}

std::string Sign(const DecimalNumber& number) { return number.negative ? "-" : ""; }

// Whole part of the rounded number, with "," between groups of three when asked.
std::string IntegerPart(const DecimalNumber& number, bool grouped) {
    std::string whole;
    for (int i = 0; i < number.scale; ++i) {
        // Stripped zeros are put back here: "12" with scale 4 gives "1200". With a scale of zero
        // or less the loop adds nothing and the result becomes "0".
        whole += i < static_cast<int>(number.digits.size()) ? number.digits[i] : '0';
    }
    if (whole.empty()) whole = "0";
    if (!grouped) return whole;
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come, so groups form from the right: 1234567 gets its commas
        // before the '2' and the '5'.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

// Indexes outside the stored digits read as '0'. That covers both the stripped zeros at the end
// and the zeros between the point and the first digit, where the index is negative.
char DigitAt(const DecimalNumber& number, int index) {
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
}

std::string FixedPoint(DecimalNumber number, int decimals, bool grouped) {
    // Whole digits plus decimals is the number of digits to keep. The scale must be read again
    // afterwards, as a carry can raise it: 9.96 with one decimal becomes 10.0.
    RoundTo(number, number.scale + decimals);
    std::string out = Sign(number) + IntegerPart(number, grouped);
    if (decimals > 0) out += '.';
    for (int i = 0; i < decimals; ++i) out += DigitAt(number, number.scale + i);
    return out;
}

void AppendExponent(std::string& out, char letter, int exponent, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// One digit stands before the point, so `decimals` + 1 digits are kept: 1234.5 with E2 gives
// 1.23E+003. The exponent is one less than the scale, except that zero has no digits and takes
// exponent 0.
std::string Exponential(DecimalNumber number, int decimals, char letter) {
    RoundTo(number, decimals + 1);
    std::string out = Sign(number);
    out += DigitAt(number, 0);
    if (decimals > 0) out += '.';
    for (int i = 1; i <= decimals; ++i) out += DigitAt(number, i);
    AppendExponent(out, letter, number.digits.empty() ? 0 : number.scale - 1, 3, true);
    return out;
}

std::string General(DecimalNumber number, int precision, char letter) {
    RoundTo(number, precision);
    if (number.digits.empty()) return "0";
    // Decided after rounding, since a carry can push the number over the limit: 99999.5 with G5
    // becomes "1" with scale 6 and is written 1E+05. At the small end, 0.0001 has scale -3 and
    // stays plain, while 0.00001 is written 1E-05.
    const bool scientific = number.scale > precision || number.scale < -3;
    const int pointAt = scientific ? 1 : number.scale;
    std::string out = Sign(number);
    if (pointAt <= 0) {
        out += "0.";
        out.append(-pointAt, '0');
        out += number.digits;
    } else {
        for (int i = 0; i < pointAt; ++i) out += DigitAt(number, i);
        if (static_cast<int>(number.digits.size()) > pointAt) out += '.' + number.digits.substr(pointAt);
    }
    if (scientific) AppendExponent(out, letter == 'g' ? 'e' : 'E', number.scale - 1, 2, true);
    return out;
}

std::string Percent(DecimalNumber number, int decimals) {
    // Multiplies by 100 through the scale alone, leaving the digits exact. Zero is left out
    // because its scale must stay 0.
    if (!number.digits.empty()) number.scale += 2;
    return FixedPoint(std::move(number), decimals, true) + "%";
}

// Standard formats shared by integers and floating-point numbers.
std::optional<std::string> FormatDecimal(const DecimalNumber& number, StandardFormat format, int defaultPrecision) {
    const int precision = format.precision;
    switch (format.letter) {
    case 'F':
    case 'f':
        return FixedPoint(number, precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n':
        return FixedPoint(number, precision < 0 ? 2 : precision, true);
    case 'P':
    case 'p':
        return Percent(number, precision < 0 ? 2 : precision);
    case 'E':
    case 'e':
        return Exponential(number, precision < 0 ? 6 : precision, format.letter);
    case 'G':
    case 'g':
        // G0 means the same as G without a precision, unlike F0 or E0, where zero is a real count
        // of decimals.
        return General(number, precision <= 0 ? defaultPrecision : precision, format.letter);
    default:
        return std::nullopt;
    }
}

// ---- custom formats ----

struct Section {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0; // placeholders from the first '0' to the decimal point
    int decimalPlaceholders = 0;
    int minDecimalDigits = 0; // up to and including the last '0' after the point
    bool hasPoint = false;
    bool grouped = false;
    int scaleDivisions = 0; // commas right before the point or the end of the number
    int percents = 0;
};

struct FormatChar {
    char c;
    bool literal;
};

// The characters of a section with quotes and escapes resolved into literals.
std::vector<FormatChar> Resolve(std::string_view text) {
    // Each character keeps a flag telling whether it was quoted or escaped, so Analyze and
    // FormatCustom agree on which '0', '#', ',' or '.' is a placeholder and which is plain text.
    std::vector<FormatChar> chars;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            // Only the same kind of quote closes a literal, so the other kind can stand inside it.
            // A quote left open raises FormatError.
            const std::size_t end = text.find(c, i + 1);
            if (end == std::string_view::npos) ThrowBadFormat();
            for (std::size_t j = i + 1; j < end; ++j) chars.push_back({text[j], true});
            i = end;
        } else if (c == '\\') {
            if (++i < text.size()) chars.push_back({text[i], true});
        } else {
            const bool exponent = (c == 'E' || c == 'e') && i + 1 < text.size() &&
                                  (text[i + 1] == '0' || text[i + 1] == '+' || text[i + 1] == '-');
            if (exponent) throw FormatError("Exponent notation is not supported in custom number formats.");
            chars.push_back({c, false});
        }
    }
    return chars;
}

// Splits on ';' outside quotes and escapes into one to three sections, which serve positive,
// negative and zero values. The quotes and backslashes stay in the pieces, for Resolve to handle
// later.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

Section Analyze(const std::vector<FormatChar>& chars) {
    Section section;
    // What a comma means depends on what follows, so commas wait here. A digit placeholder after
    // them in the whole part turns grouping on, as in "#,##0". The point or the end makes each one
    // a division by 1000, as in "0,,".
    int pendingCommas = 0;
    bool seenDigit = false;
    int lastZeroAfterPoint = 0;
    for (const auto [c, literal] : chars) {
        if (literal) continue;
        if (c == '0' || c == '#') {
            if (pendingCommas > 0 && seenDigit && !section.hasPoint) section.grouped = true;
            pendingCommas = 0;
            seenDigit = true;
            if (section.hasPoint) {
                ++section.decimalPlaceholders;
                if (c == '0') lastZeroAfterPoint = section.decimalPlaceholders;
            } else {
                ++section.integerPlaceholders;
                if (c == '0' && section.minIntegerDigits == 0)
                    section.minIntegerDigits = 1;
                else if (section.minIntegerDigits > 0)
                    ++section.minIntegerDigits;
            }
        } else if (c == ',') {
            if (!section.hasPoint && seenDigit) ++pendingCommas;
        } else if (c == '.') {
            if (!section.hasPoint) {
                section.scaleDivisions += pendingCommas;
                pendingCommas = 0;
            }
            section.hasPoint = true;
        } else if (c == '%') {
            ++section.percents;
        }
    }
    if (!section.hasPoint) section.scaleDivisions += pendingCommas;
    section.minDecimalDigits = lastZeroAfterPoint;
    return section;
}

std::string FormatCustom(DecimalNumber number, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    std::string_view chosen = sections[0];
    bool showSign = number.negative;
    // An empty section falls back to the first one. A negative number with its own section drops
    // the minus sign, since that section is expected to show the sign in its own way, as "(0)"
    // does.
    if (number.digits.empty() && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (number.negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        showSign = false;
    }
    const std::vector<FormatChar> chars = Resolve(chosen);
    const Section section = Analyze(chars);
    // A percent sign moves the point two places right and a scaling comma three places left:
    // 1234567 with "0,," goes from scale 7 to 1 and prints 1.
    if (!number.digits.empty()) number.scale += 2 * section.percents - 3 * section.scaleDivisions;
    RoundTo(number, number.scale + section.decimalPlaceholders);
    // A negative number that rounds away to nothing prints without its minus sign.
    if (number.digits.empty()) showSign = false;

    std::string whole;
    // Empty for a number below 1, so "#.##" prints 0.5 as ".5"; only '0' placeholders bring the
    // leading zeros in.
    for (int i = 0; i < number.scale; ++i) whole += DigitAt(number, i);
    if (static_cast<int>(whole.size()) < section.minIntegerDigits) {
        whole.insert(0, section.minIntegerDigits - whole.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < section.decimalPlaceholders; ++i) fraction += DigitAt(number, number.scale + i);
    // Decimals run to the last required '0' or the last nonzero digit, whichever is further: 1.25
    // with "0.0##" has the fraction "250" and shows two digits.
    int fractionShown = section.minDecimalDigits;
    for (int i = 0; i < section.decimalPlaceholders; ++i) {
        if (fraction[i] != '0') fractionShown = std::max(fractionShown, i + 1);
    }

    std::string out = showSign ? "-" : "";
    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    const int wholeSize = static_cast<int>(whole.size());
    const auto appendWholeDigit = [&](int index) {
        out += whole[index];
        const int fromRight = wholeSize - 1 - index;
        if (section.grouped && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    for (const auto [c, literal] : chars) {
        if (literal) {
            out += c;
        } else if ((c == '0' || c == '#') && !afterPoint) {
            // Lines the placeholders up with the right end of the whole part. For 12345 in "##-##"
            // the first slot is 1, so the surplus digit 0 is written ahead of it and the result is
            // 123-45. A negative slot has no digit and prints nothing.
            const int slot = wholeSize - (section.integerPlaceholders - integerIndex);
            if (integerIndex == 0) {
                for (int i = 0; i < slot; ++i) appendWholeDigit(i);
            }
            if (slot >= 0) appendWholeDigit(slot);
            ++integerIndex;
        } else if (c == '0' || c == '#') {
            if (fractionIndex < fractionShown) out += fraction[fractionIndex];
            ++fractionIndex;
        } else if (c == '.') {
            // With no placeholder before the point, the whole part has not been written yet, so it
            // goes out here: 12.5 with ".00" gives 12.50.
            if (!afterPoint && section.integerPlaceholders == 0) out += whole;
            // The point is dropped when no decimals follow, so 3 with "0.##" prints 3.
            if (!afterPoint && fractionShown > 0) out += '.';
            afterPoint = true;
        } else if (c != ',') {
            out += c;
        }
    }
    return out;
}

std::string FormatNumber(const DecimalNumber& number, std::string_view format, int defaultPrecision) {
    if (const auto standard = ParseStandard(format)) {
        if (auto text = FormatDecimal(number, *standard, defaultPrecision)) return *text;
        ThrowBadFormat();
    }
    return FormatCustom(number, format);
}

std::string Hexadecimal(std::uint64_t bitsValue, StandardFormat format) {
    static constexpr char upper[] = "0123456789ABCDEF";
    static constexpr char lower[] = "0123456789abcdef";
    const char* digits = format.letter == 'X' ? upper : lower;
    std::string out;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        out.insert(out.begin(), digits[bitsValue & 15]);
        bitsValue >>= 4;
    } while (bitsValue != 0);
    if (static_cast<int>(out.size()) < format.precision) out.insert(0, format.precision - out.size(), '0');
    return out;
}

std::string Integer(std::uint64_t magnitude, bool negative, std::uint64_t bitsValue, std::string_view format) {
    const DecimalNumber number = FromMagnitude(magnitude, negative);
    const auto standard = ParseStandard(format);
    if (standard && (standard->letter == 'X' || standard->letter == 'x')) return Hexadecimal(bitsValue, *standard);
    if (standard && (standard->letter == 'D' || standard->letter == 'd' ||
                     ((standard->letter == 'G' || standard->letter == 'g') && standard->precision <= 0))) {
        std::string digits = std::to_string(magnitude);
        if (static_cast<int>(digits.size()) < standard->precision)
            digits.insert(0, standard->precision - digits.size(), '0');
        // The precision counts digits without the sign: -5 with D3 gives -005.
        return (negative ? "-" : "") + digits;
    }
    // The default precision of 0 has no effect, because G without a positive precision has already
    // returned above.
    return FormatNumber(number, format, 0);
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

template <class Real>
std::string Floating(Real value, std::string_view format, int precision, int extendedPrecision,
                     DecimalNumber (*digitsOf)(Real, int)) {
    if (auto text = NonFinite(static_cast<double>(value))) return *text;
    const auto standard = ParseStandard(format);
    int digits = precision;
    if (standard) {
        const char letter = static_cast<char>(standard->letter & ~0x20);
        if (letter == 'D' || letter == 'X') ThrowBadFormat();
        // More digits are fetched only when the format asks for more than the usual precision. E
        // compares with >= because it also shows a digit before the point: E15 of a double needs
        // 16.
        if ((letter == 'G' && standard->precision > precision) || (letter == 'E' && standard->precision >= precision)) {
            digits = extendedPrecision;
        }
    }
    return FormatNumber(digitsOf(value, digits), format, precision);
}

} // namespace

std::string NumberFormatter::Format(std::int64_t value, int bits, std::string_view format) {
    // Negating as unsigned keeps the lowest 64-bit value valid, whose magnitude of
    // 9223372036854775808 does not fit the signed type.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t bitsValue = static_cast<std::uint64_t>(value);
    // Cuts the sign extension down to the width of the value's type, so -1 with 32 bits prints
    // FFFFFFFF in X. The test is needed because shifting a 64-bit value by 64 is undefined.
    if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
    return Integer(magnitude, value < 0, bitsValue, format);
}

std::string NumberFormatter::Format(std::uint64_t value, std::string_view format) {
    return Integer(value, false, value, format);
}

std::string NumberFormatter::Format(double value, std::string_view format) {
    return Floating<double>(value, format, 15, 17, FromDouble);
}

std::string NumberFormatter::Format(float value, std::string_view format) {
    return Floating<float>(value, format, 7, 9, FromFloat);
}

} // namespace engine
