/*
 * Builds the output in one pass from left to right. FormatList copies plain text, turns doubled
 * braces into single ones and gives each item to an ItemReader, which starts just after the
 * opening brace. The argument's own ToString makes the text, which is padded to the width before
 * the scan resumes at the reader's position.
 */
#include "engine/text/Format.h"

#include "engine/text/FormatError.h"

namespace engine {

namespace {

// Upper bound, not itself allowed, for an item's index and width.
constexpr int ItemLimit = 1'000'000;

[[noreturn]] void ThrowMalformed() { throw FormatError("Input string was not in a correct format."); }

// Counts the UTF-16 length of UTF-8 text: continuation bytes add nothing, other bytes add one, and
// the lead byte of a four-byte character adds a second for its surrogate pair.
std::size_t Utf16Units(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

class ItemReader {
public:
    ItemReader(std::string_view format, std::size_t pos) : format_(format), pos_(pos) {}

    std::size_t Position() const { return pos_; }

    int Number() {
        if (pos_ >= format_.size() || !IsDigit(format_[pos_])) ThrowMalformed();
        int value = 0;
        while (pos_ < format_.size() && IsDigit(format_[pos_])) {
            value = value * 10 + (format_[pos_++] - '0');
            // Testing after each digit keeps value from overflowing, as it is never above 999999
            // when multiplied by ten.
            if (value >= ItemLimit) ThrowMalformed();
        }
        return value;
    }

    void SkipSpaces() {
        while (pos_ < format_.size() && format_[pos_] == ' ') ++pos_;
    }

    // Moves only on a match, so optional parts of an item can be tried in turn.
    bool Take(char c) {
        if (pos_ < format_.size() && format_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The item's format text up to its closing brace, with "{{" and "}}" unescaped.
    std::string Spec() {
        std::string formatText;
        while (true) {
            if (pos_ >= format_.size()) ThrowMalformed();
            const char c = format_[pos_];
            if (c == '{' || c == '}') {
                // Doubled braces are matched before a closing one: in "{0:N2}}}" the first two
                // closing braces belong to the format text, which becomes "N2}", and the third
                // ends the item.
                if (pos_ + 1 < format_.size() && format_[pos_ + 1] == c) {
                    formatText += c;
                    pos_ += 2;
                    continue;
                }
                if (c == '{') ThrowMalformed();
                // The closing brace is left unread for FormatList to take.
                return formatText;
            }
            formatText += c;
            ++pos_;
        }
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view format_;
    std::size_t pos_;
};

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        const bool doubled = pos + 1 < format.size() && format[pos + 1] == c;
        if (c == '}') {
            if (!doubled) ThrowMalformed();
            out += '}';
            pos += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (doubled) {
            out += '{';
            pos += 2;
            continue;
        }
        ItemReader item(format, pos + 1);
        const int index = item.Number();
        // Spaces may follow the index or surround the alignment, but one before the index is
        // malformed.
        item.SkipSpaces();
        int width = 0;
        bool leftAligned = false;
        if (item.Take(',')) {
            item.SkipSpaces();
            leftAligned = item.Take('-');
            width = item.Number();
            item.SkipSpaces();
        }
        std::string formatText;
        if (item.Take(':')) formatText = item.Spec();
        if (!item.Take('}')) ThrowMalformed();
        if (index >= static_cast<int>(args.size())) {
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                              "argument list.");
        }
        const std::string text = args[index].ToString(formatText);
        const std::size_t length = Utf16Units(text);
        // Comparing first keeps the unsigned subtraction from wrapping; text longer than the width
        // is kept whole.
        const std::size_t padding = length < static_cast<std::size_t>(width) ? width - length : 0;
        if (!leftAligned) out.append(padding, ' ');
        out += text;
        if (leftAligned) out.append(padding, ' ');
        pos = item.Position();
    }
    return out;
}

} // namespace engine
