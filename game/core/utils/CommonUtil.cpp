/*
 * Shortens numbers to about four significant digits with a unit suffix, searches transform trees
 * by name or path, and reads typed members out of JSON objects. The number overloads for native
 * types all end in the double one, while the big integer one scales its own digits first; both
 * then take a unit from GroupOf and write through ShortText. The JSON readers look a member up,
 * compare its kind, and set the output on failure too, so no earlier value survives in it. The two
 * public name searches call each other as they walk down the tree.
 */
#include "game/core/utils/CommonUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/TextSplit.h"
#include "engine/text/Utf16.h"
#include "game/core/utils/GameUtils.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Game {

namespace {

// Four single-letter suffixes plus three runs of 26 letter pairs; GroupSuffix has no text for a
// higher group.
constexpr std::int32_t kMaxGroup = 4 + 78;

const std::string& NameOf(const engine::Transform* transform) { return transform->gameObject()->name; }

// Strings come back without quotes; other kinds come back as their JSON text.
std::string TextForm(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : engine::WriteJson(value);
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

} // namespace

// Groups 5 to 30 give "aa" to "zz", 31 to 56 "Aa" to "Zz", and 57 to 82 "AA" to "ZZ". Group 32,
// for example, is 'A' + 1 and 'a' + 1, so "Bb".
std::string CommonUtil::GroupSuffix(std::int32_t group) {
    auto pair = [](char first, char second) { return std::string{first, second}; };
    if (group <= 4) return kSuffixes.at(static_cast<size_t>(group - 1)); // throws below group 1
    if (group <= 30) return pair(static_cast<char>('a' + group - 5), static_cast<char>('a' + group - 5));
    if (group <= 56) return pair(static_cast<char>('A' + group - 31), static_cast<char>('a' + group - 31));
    return pair(static_cast<char>('A' + group - 57), static_cast<char>('A' + group - 57));
}

// Converts the logarithm to base ten and splits it into thousands and remainder. For 12340 the
// floor is 4, which gives group 1 and rest 1.
CommonUtil::Grouping CommonUtil::GroupOf(double naturalLog) {
    const auto log10 = static_cast<std::int32_t>(std::floor(naturalLog / std::log(10.0)));
    const std::int32_t group = log10 / 3;
    // Past the last suffix the unit stays at group 82 and the number in front grows instead: 5e250
    // is divided by 10^246 and written as 50000 with "ZZ". Rest 3 makes ShortText drop the
    // decimals.
    if (group > kMaxGroup) return {kMaxGroup, 3};
    return {group, log10 - 3 * group};
}

// The decimals shrink as the whole part grows, keeping four digits in total: rest 0 writes three
// decimals, rest 2 writes one. The value must already be divided by the group's unit.
std::string CommonUtil::ShortText(double value, const Grouping& grouping) {
    return engine::NumberFormatter::Format(value, "F" + std::to_string(3 - grouping.rest)) +
           GroupSuffix(grouping.group);
}

// Values below 10^digits are written whole. The threshold must keep every value of group 0 out of
// the suffix path, because GroupSuffix throws for it. Dividing x rather than its magnitude keeps
// the sign.
std::string CommonUtil::FormatShortNumber(double x, std::int32_t digits) {
    const double a = std::abs(x);
    if (a < std::pow(10.0, digits)) return engine::NumberFormatter::Format(x, "F0");
    const Grouping grouping = GroupOf(std::log(a));
    return ShortText(x / std::pow(10.0, 3 * grouping.group), grouping);
}

std::string CommonUtil::FormatShortNumber(const DecimalBigInteger& x) {
    // The sign is set aside because Log gives NaN for a negative number; it is multiplied back in
    // at the end.
    const double sign = x.Sign() < 0 ? -1.0 : 1.0;
    const DecimalBigInteger magnitude = x.Abs();
    if (magnitude < 10000) return engine::NumberFormatter::Format(x.ToDouble(), "F0");
    const Grouping grouping = GroupOf(magnitude.Log());
    // Keeps three digits below the unit and cuts the rest off while the number is still exact.
    // 1234567 has group 2, so three digits are dropped, leaving 1234 and then 1.234; the double
    // overload would round the same number to 1.235.
    const DecimalBigInteger thousandths = magnitude.DivideByPowerOfTen(3 * grouping.group - 3);
    return ShortText(sign * thousandths.ToDouble() / 1000.0, grouping);
}

// The comparison comes first, so a huge positive value never reaches ToInt32. Values of 30 or
// less, negative ones included, pass through unchanged.
std::int32_t CommonUtil::CapAtThirty(const DecimalBigInteger& x) { return x > 30 ? 30 : x.ToInt32(); }

std::string CommonUtil::FormatShortNumber(std::int64_t x, std::int32_t digits) {
    return FormatShortNumber(static_cast<double>(x), digits);
}

std::string CommonUtil::FormatShortNumber(std::int32_t x) { return FormatShortNumber(static_cast<double>(x), 4); }

// The tolerance is absolute. Above 1024 neighbouring floats lie further apart than 0.0001, so
// there only equal values match.
bool CommonUtil::ApproximatelyEqual(float a, float b) { return std::abs(a - b) <= 0.0001f; }

// Only a single name can match the root itself; with two or more segments the search starts at the
// root's children. The root must not be null.
engine::Transform* CommonUtil::FindChildByPath(engine::Transform* root, const std::string& path) {
    const std::vector<std::string_view> parts = engine::SplitDroppingEmpty(path, '/');
    const std::vector<std::string> segments(parts.begin(), parts.end());
    if (segments.size() < 2) return FindChildByName(root, path);
    return FindChildBySegments(root, segments, 0);
}

// Depth first, a parent before its children and siblings in order, so the first match in that
// order wins. For a plain name the recursion through FindChildByPath comes straight back here.
engine::Transform* CommonUtil::FindChildByName(engine::Transform* root, const std::string& name) {
    if (NameOf(root) == name) return root;
    for (engine::Transform* child : root->children()) {
        if (engine::Transform* found = FindChildByPath(child, name)) return found;
    }
    return nullptr;
}

// Looks for the segments in order along one line of descent and lets unmatched levels lie between
// them: "a/b" finds b under a/x/b. A matching child moves on to the next segment for its own
// subtree only; its siblings still look for the current one.
engine::Transform* CommonUtil::FindChildBySegments(engine::Transform* transform,
                                                   const std::vector<std::string>& segments, std::int32_t index) {
    if (index >= static_cast<std::int32_t>(segments.size())) return nullptr;
    const bool last = index == static_cast<std::int32_t>(segments.size()) - 1;
    for (engine::Transform* child : transform->children()) {
        std::int32_t next = index;
        if (NameOf(child) == segments[static_cast<size_t>(index)]) {
            if (last) return child;
            next = index + 1;
        }
        if (engine::Transform* found = FindChildBySegments(child, segments, next)) return found;
    }
    return nullptr;
}

bool CommonUtil::TryGetNode(const engine::Json& value, std::string_view name, const engine::Json*& out) {
    out = engine::FindMember(value, name);
    return out != nullptr;
}

// A member of another kind also succeeds and gives its JSON text, so true means present, not that
// the member is a string.
bool CommonUtil::TryGetString(const engine::Json& value, std::string_view name, std::string& out) {
    const engine::Json* member = nullptr;
    out.clear();
    if (!TryGetNode(value, name, member)) return false;
    out = TextForm(*member);
    return true;
}

// A missing member reads as Null. The readers below therefore need one kind check, and once it
// passes their second FindMember has a member to return.
engine::JsonKind CommonUtil::MemberKind(const engine::Json& value, std::string_view name) {
    const engine::Json* member = engine::FindMember(value, name);
    return member ? engine::KindOf(*member) : engine::JsonKind::Null;
}

// Kinds are not converted: a Long member gives false and 0 here, while TryGetLong takes both
// integer kinds.
bool CommonUtil::TryGetInt(const engine::Json& value, std::string_view name, std::int32_t& out) {
    const bool ok = MemberKind(value, name) == engine::JsonKind::Int;
    out = ok ? engine::AsInt(*engine::FindMember(value, name)) : 0;
    return ok;
}

bool CommonUtil::TryGetLong(const engine::Json& value, std::string_view name, std::int64_t& out) {
    const engine::JsonKind kind = MemberKind(value, name);
    const bool ok = kind == engine::JsonKind::Int || kind == engine::JsonKind::Long;
    out = ok ? engine::AsLong(*engine::FindMember(value, name)) : 0;
    return ok;
}

// An Int or Long member is refused, even though its value would fit a double.
bool CommonUtil::TryGetDouble(const engine::Json& value, std::string_view name, double& out) {
    const bool ok = MemberKind(value, name) == engine::JsonKind::Double;
    out = ok ? engine::AsDouble(*engine::FindMember(value, name)) : 0.0;
    return ok;
}

bool CommonUtil::TryGetFloat(const engine::Json& value, std::string_view name, float& out) {
    out = 0.0f;
    if (MemberKind(value, name) != engine::JsonKind::Double) return false;
    // Parses the member's text directly as a float instead of narrowing a double that was already
    // rounded once.
    const std::string text(Trimmed(TextForm(*engine::FindMember(value, name))));
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    // The whole text must be consumed, otherwise the output keeps the 0 set at the start.
    if (text.empty() || end != text.c_str() + text.size()) return false;
    out = parsed;
    return true;
}

bool CommonUtil::TryGetBool(const engine::Json& value, std::string_view name, bool& out) {
    const bool ok = MemberKind(value, name) == engine::JsonKind::Bool;
    out = ok && engine::AsBool(*engine::FindMember(value, name));
    return ok;
}

// Positions count UTF-16 units, and the result starts one unit after the start of the opening
// marker, which suits markers of one unit. In "x(ab)y" the positions are 1 and 4, so two units
// from position 2 give "ab". A closing marker found before the opening one throws as well.
std::string CommonUtil::ExtractBetween(std::string_view text, std::string_view open, std::string_view close) {
    const std::ptrdiff_t a = engine::Utf16IndexOf(text, open);
    const std::ptrdiff_t b = engine::Utf16IndexOf(text, close);
    if (a < 0 || b < 0 || b - a - 1 <= 0) {
        throw std::runtime_error("括号数据提取失败:" + std::string(text) + "," + std::string(open) + "," +
                                 std::string(close));
    }
    return engine::Utf16Substring(text, static_cast<size_t>(a + 1), static_cast<size_t>(b - a - 1));
}

std::int64_t CommonUtil::NowUnixSeconds(std::int32_t) { return GameUtils::NowUnixTime(true); }

} // namespace Game
