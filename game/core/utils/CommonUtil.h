#pragma once

#include "engine/text/Json.h"
#include "game/core/utils/DecimalBigInteger.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace Game {

// Short number texts (k, m, b, t, then doubled letters), descendant search by path, and small
// JSON member readers and text helpers.
class CommonUtil {
public:
    static std::string FormatShortNumber(double x, std::int32_t digits);
    static std::string FormatShortNumber(std::int64_t x, std::int32_t digits);
    static std::string FormatShortNumber(std::int32_t x);
    // Units truncated to three decimals before they are written.
    static std::string FormatShortNumber(const DecimalBigInteger& x);
    // Throws std::overflow_error below the 32-bit range.
    static std::int32_t CapAtThirty(const DecimalBigInteger& x);
    static bool ApproximatelyEqual(float a, float b);

    // First descendant (or the root itself) matching the slash-separated path; segments need
    // not be direct children of each other.
    static engine::Transform* FindChildByPath(engine::Transform* root, const std::string& path);
    static engine::Transform* FindChildByName(engine::Transform* root, const std::string& name);
    static engine::Transform* FindChildBySegments(engine::Transform* transform,
                                                  const std::vector<std::string>& segments, std::int32_t index);

    static bool TryGetNode(const engine::Json& value, std::string_view name, const engine::Json*& out);
    static bool TryGetString(const engine::Json& value, std::string_view name, std::string& out);
    static bool TryGetInt(const engine::Json& value, std::string_view name, std::int32_t& out);
    static bool TryGetLong(const engine::Json& value, std::string_view name, std::int64_t& out);
    static bool TryGetDouble(const engine::Json& value, std::string_view name, double& out);
    static bool TryGetFloat(const engine::Json& value, std::string_view name, float& out);
    static bool TryGetBool(const engine::Json& value, std::string_view name, bool& out);

    // The text between the first opening and the first closing marker; throws std::runtime_error
    // "括号数据提取失败:..." when either is missing or nothing lies between.
    static std::string ExtractBetween(std::string_view text, std::string_view open, std::string_view close);
    static std::int64_t NowUnixSeconds(std::int32_t ignored);

    static constexpr std::array<const char*, 4> kSuffixes{"k", "m", "b", "t"};

private:
    struct Grouping {
        std::int32_t group = 0; // thousands groups: 1 "k" ... 82 "ZZ"
        std::int32_t rest = 0;  // digits above the group's unit
    };
    static Grouping GroupOf(double naturalLog);
    static std::string ShortText(double value, const Grouping& grouping);
    static std::string GroupSuffix(std::int32_t group);
    static engine::JsonKind MemberKind(const engine::Json& value, std::string_view name);
};

} // namespace Game
