/*
 * Turns a DateTime into text and exact text back into a DateTime, both driven by one token list.
 * Tokenize expands standard formats and splits the result into fields and literals. Format then
 * appends each token's text through AppendField, while TryParseExact feeds the same tokens in
 * order to a Parser. The Parser only collects fields as it moves through the text; Finish must
 * come last, because it checks that no text is left and combines the fields into one value.
 */
#include "engine/text/DateTimeFormat.h"

#include "engine/text/ArgumentOutOfRangeError.h"
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Abbreviations are the first three letters of these names, and the index is the month minus one.
constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// Order must match the DayOfWeek enum, whose values index this table.
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

// One piece of a custom format: a run of one specifier letter, or literal text.
struct Token {
    char letter = 0; // 0 for a literal
    // Length of the run, which picks the form of the field; not used for literals.
    int count = 0;
    std::string literal;
};

// Any letter or sign not listed here, such as '/' or ':', is copied or matched as it stands.
bool IsSpecifier(char c) {
    switch (c) {
    case 'y':
    case 'M':
    case 'd':
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 'f':
    case 'F':
    case 't':
    case 'z':
    case 'K':
        return true;
    default:
        return false;
    }
}

// A single character is always taken as a standard format, so a lone custom field needs the '%'
// prefix: "d" gives M/d/yyyy, but "%d" is two characters long, passes through and gives just the
// day.
std::string_view ExpandStandard(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'd':
        return "M/d/yyyy";
    case 'G':
        return "M/d/yyyy h:mm:ss tt";
    default:
        throw FormatError("Input string was not in a correct format.");
    }
}

// Joins neighbouring literal pieces into one token, so quoted, escaped and plain characters in a
// row are matched as a single string.
void AppendLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().letter != 0) tokens.push_back(Token{});
    tokens.back().literal += text;
}

std::vector<Token> Tokenize(std::string_view format) {
    if (format.empty()) format = "G";
    format = ExpandStandard(format);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos)
                throw FormatError("Cannot find a matching quote character for the character '" + std::string(1, c) +
                                  "'.");
            // Text between quotes is taken as is, so specifier letters and backslashes inside it
            // have no special meaning.
            AppendLiteral(tokens, format.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) throw FormatError("Input string was not in a correct format.");
            AppendLiteral(tokens, format.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            if (i + 1 >= format.size() || format[i + 1] == '%')
                throw FormatError("Input string was not in a correct format.");
            // Only the '%' is skipped; the character after it is handled by the next pass of the
            // loop.
            ++i;
        } else if (IsSpecifier(c)) {
            // A run ends where the letter changes: "yyyyMM" becomes y with count 4 and M with
            // count 2.
            std::size_t end = i;
            while (end < format.size() && format[end] == c) ++end;
            const int count = static_cast<int>(end - i);
            // One tick is 100 ns, so a second has seven decimal digits and no more can be shown or
            // read.
            if ((c == 'f' || c == 'F') && count > 7) throw FormatError("Input string was not in a correct format.");
            tokens.push_back(Token{c, count, {}});
            i = end;
        } else {
            AppendLiteral(tokens, format.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Pads with leading zeros but never cuts: 7 with minDigits 2 gives "07", and 2024 with minDigits 3
// gives "2024".
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// An offset of -210 minutes gives "-3" for count 1, "-03" for count 2 and "-03:30" from count 3
// on. The sign is written before the absolute value is taken, so that the division and remainder
// work on a positive number.
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    minutes = std::llabs(minutes);
    AppendNumber(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
}

// Cuts the fraction to count digits without rounding. With 1234567 ticks past the second and count
// 3, four divisions by ten leave 123. With 50000 ticks they leave 5, and the zeros put back in
// front make "005".
void AppendFraction(std::string& out, std::int64_t ticks, int count, bool trimZeros) {
    std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    for (int i = count; i < 7; ++i) fraction /= 10;
    std::string digits = std::to_string(fraction);
    digits.insert(0, count - digits.size(), '0');
    if (trimZeros) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // When nothing remains of the fraction, the dot before it goes too, so "ss.FFF" at a whole
        // second gives "07" and not "07.".
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

void AppendField(std::string& out, const DateTime& value, const Token& token) {
    const int n = token.count;
    switch (token.letter) {
    case 'y':
        // Up to two letters show the year within its century: 2005 is "5" for "y" and "05" for
        // "yy". Longer runs show the whole year, padded to the run length.
        AppendNumber(out, n <= 2 ? value.Year() % 100 : value.Year(), n);
        break;
    case 'M':
        if (n <= 2)
            AppendNumber(out, value.Month(), n);
        else
            out += std::string_view(MonthNames[value.Month() - 1]).substr(0, n == 3 ? 3 : std::string_view::npos);
        break;
    case 'd':
        if (n <= 2)
            AppendNumber(out, value.Day(), n);
        else
            out += std::string_view(DayNames[static_cast<int>(value.DayOfWeek())])
                       .substr(0, n == 3 ? 3 : std::string_view::npos);
        break;
    case 'h':
        // Hours 0 and 12 both print as 12, and 15 prints as 3. Runs longer than two letters act
        // like two.
        AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(n, 2));
        break;
    case 'H':
        AppendNumber(out, value.Hour(), std::min(n, 2));
        break;
    case 'm':
        AppendNumber(out, value.Minute(), std::min(n, 2));
        break;
    case 's':
        AppendNumber(out, value.Second(), std::min(n, 2));
        break;
    case 'f':
        AppendFraction(out, value.Ticks(), n, false);
        break;
    case 'F':
        AppendFraction(out, value.Ticks(), n, true);
        break;
    case 't':
        out += std::string_view(value.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2);
        break;
    case 'z':
        AppendOffset(out, value.UtcOffset(), n);
        break;
    case 'K':
        // Unspecified values add nothing here, unlike 'z', which writes an offset for every kind.
        if (value.Kind() == DateTimeKind::Utc)
            out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
            AppendOffset(out, value.UtcOffset(), 3);
        break;
    }
}

// Reads the parse state field by field.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Consumes the text for one token and stores what it found. After a false return the position
    // may already have moved, so the parse has to be given up.
    bool Read(const Token& token) {
        if (token.letter == 0) return Literal(token.literal);
        const int n = token.count;
        switch (token.letter) {
        case 'y':
            hasDate_ = true;
            // Long years need exactly n digits, which lets "yyyyMMdd" split "20240315" without
            // separators.
            return n <= 2 ? TwoDigitYear(n) : Digits(n, n, year_);
        case 'M':
            hasDate_ = true;
            // "M" takes one or two digits and is greedy, while "MM" needs both. The last argument
            // makes month numbers start at 1.
            return n <= 2 ? Digits(n, 2, month_) : Name(MonthNames, n == 3, month_, 1);
        case 'd':
            hasDate_ = true;
            return n <= 2 ? Digits(n, 2, day_) : Name(DayNames, n == 3, dayOfWeek_, 0);
        case 'h':
            twelveHour_ = true;
            return Digits(std::min(n, 2), 2, hour_);
        case 'H':
            return Digits(std::min(n, 2), 2, hour_);
        case 'm':
            return Digits(std::min(n, 2), 2, minute_);
        case 's':
            return Digits(std::min(n, 2), 2, second_);
        case 'f':
            return Fraction(n, n);
        case 'F':
            return Fraction(0, n);
        case 't':
            return Designator(n);
        case 'z':
            return Offset(n);
        case 'K':
            return Kind();
        }
        return false;
    }

    // Writes result only on success. An ArgumentOutOfRangeError thrown while the value is built
    // counts as a failed parse.
    bool Finish(DateTime& result) const {
        if (pos_ != text_.size()) return false;
        try {
            int hour = hour_;
            // 12 AM becomes hour 0, 12 PM stays 12 and 3 PM becomes 15, because 12 is first
            // reduced to 0 and PM then adds 12.
            if (twelveHour_ || hasDesignator_) {
                if (hour < 1 || hour > 12) return false;
                hour = hour % 12 + (pm_ ? 12 : 0);
            }
            // With any date field in the format, unnamed parts stay at year 1, month 1 or day 1; a
            // format with time fields alone uses the current day.
            const DateTime date = hasDate_ ? DateTime(year_, month_, day_) : DateTime::Today();
            // The weekday must fit the date as written, so it is checked before an offset can move
            // the value to another day.
            if (dayOfWeek_ >= 0 && static_cast<int>(date.DayOfWeek()) != dayOfWeek_) return false;
            const DateTime local =
                DateTime(date.Year(), date.Month(), date.Day(), hour, minute_, second_).AddTicks(fractionTicks_);
            if (utc_) {
                result = DateTime::SpecifyKind(local, DateTimeKind::Utc);
            } else if (hasOffset_) {
                // Local time is UTC plus the offset, so the offset is subtracted: 10:00 with
                // +02:00 is 08:00 UTC, which is then converted to the process time zone.
                const DateTime utc(local.Ticks() - offsetMinutes_ * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
                result = utc.ToLocalTime();
            } else {
                result = local;
            }
            return true;
        } catch (const ArgumentOutOfRangeError&) {
            return false;
        }
    }

private:
    bool Literal(std::string_view literal) {
        // Near the end of the text substr returns a shorter piece, which then fails the
        // comparison.
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    // Reads as many digits as it can up to maxCount. Finding none is a failure even when minCount
    // is 0.
    bool Digits(int minCount, int maxCount, int& value) {
        int count = 0;
        value = 0;
        while (count < maxCount && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        return count >= minCount && count > 0;
    }

    // Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
    bool TwoDigitYear(int minCount) {
        if (!Digits(minCount, 2, year_)) return false;
        year_ += year_ <= 29 ? 2000 : 1900;
        return true;
    }

    // Value becomes the index of the matching name plus first: "Mar" is at index 2 and gives month
    // 3.
    template <std::size_t N>
    bool Name(const std::array<const char*, N>& names, bool abbreviated, int& value, int first) {
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view name =
                std::string_view(names[i]).substr(0, abbreviated ? 3 : std::string_view::npos);
            if (EqualsIgnoreCase(text_.substr(pos_, name.size()), name)) {
                pos_ += name.size();
                value = static_cast<int>(i) + first;
                return true;
            }
        }
        return false;
    }

    bool Fraction(int minCount, int maxCount) {
        const std::size_t start = pos_;
        int value = 0;
        // Digits fails when no digit is found, yet that is valid for 'F', whose minimum is 0;
        // fractionTicks_ then keeps its value.
        if (!Digits(0, maxCount, value) || static_cast<int>(pos_ - start) < minCount)
            return minCount == 0 && pos_ == start;
        std::int64_t ticks = value;
        // Scales the digits read to ticks: "25" is multiplied by ten five times and gives 2500000,
        // a quarter of a second.
        for (std::size_t i = pos_ - start; i < 7; ++i) ticks *= 10;
        fractionTicks_ = ticks;
        return true;
    }

    bool Designator(int count) {
        for (const bool pm : {false, true}) {
            const std::string_view mark = std::string_view(pm ? "PM" : "AM").substr(0, count == 1 ? 1 : 2);
            if (EqualsIgnoreCase(text_.substr(pos_, mark.size()), mark)) {
                pos_ += mark.size();
                pm_ = pm;
                hasDesignator_ = true;
                return true;
            }
        }
        return false;
    }

    // The sign is required. "-03:30" is stored as -(3 * 60 + 30) = -210 minutes.
    bool Offset(int count) {
        if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return false;
        const int sign = text_[pos_++] == '-' ? -1 : 1;
        int hours = 0;
        int minutes = 0;
        if (!Digits(count == 1 ? 1 : 2, 2, hours) || hours > 14) return false;
        if (count >= 3 && (!Literal(":") || !Digits(2, 2, minutes) || minutes > 59)) return false;
        offsetMinutes_ = sign * (hours * 60 + minutes);
        hasOffset_ = true;
        return true;
    }

    bool Kind() {
        if (pos_ < text_.size() && text_[pos_] == 'Z') {
            ++pos_;
            utc_ = true;
            return true;
        }
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) return Offset(3);
        // Having neither 'Z' nor an offset is valid and consumes nothing, which leaves the result
        // Unspecified.
        return true;
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Folds ASCII letters only, which is enough for the English names and marks compared
            // here.
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }

    std::string_view text_;
    // Never passes text_.size(), which the substr calls rely on, since substr throws for a start
    // beyond the end.
    std::size_t pos_ = 0;
    bool hasDate_ = false;
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    // -1 means no weekday name was read, as 0 is Sunday.
    int dayOfWeek_ = -1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    bool twelveHour_ = false;
    bool hasDesignator_ = false;
    bool pm_ = false;
    std::int64_t fractionTicks_ = 0;
    bool hasOffset_ = false;
    int offsetMinutes_ = 0;
    bool utc_ = false;
};

} // namespace

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format) {
    std::string out;
    for (const Token& token : Tokenize(format)) {
        if (token.letter == 0)
            out += token.literal;
        else
            AppendField(out, value, token);
    }
    return out;
}

bool DateTimeFormat::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    // Checked first because Tokenize would read an empty format as "G".
    if (format.empty()) return false;
    try {
        Parser parser(text);
        for (const Token& token : Tokenize(format)) {
            if (!parser.Read(token)) return false;
        }
        return parser.Finish(result);
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace engine
