/*
 * Splits text on one character and trims white space. The string_view results point into the
 * caller's text, which must outlive them; SplitToStrings copies instead.
 */
#include "engine/text/TextSplit.h"

namespace engine {

namespace {

// The range '\t' to '\r' is ASCII 9 to 13.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        // "a,,b" gives "a", "" and "b"; empty text gives one empty part. After a trailing
        // separator start equals the size, which find and substr both accept, yielding a final
        // empty part.
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::string_view part : SplitKeepingEmpty(text, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

std::vector<std::string> SplitToStrings(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view part : SplitKeepingEmpty(text, separator)) parts.emplace_back(part);
    return parts;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace engine
