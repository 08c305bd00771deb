#pragma once

#include "engine/text/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// A typed read of a JSON value that holds another kind, or a number out of the target's range.
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a JSON value holds. A number is Int when it is integral and fits 32 bits, Long when it is
// integral and fits 64 bits signed, Double otherwise (it was written with a fraction or an exponent,
// or it is too large for 64 bits).
enum class JsonKind {
    Null,
    Bool,
    Int,
    Long,
    Double,
    String,
    Array,
    Object
};

template <typename T, typename = void>
struct JsonSerializer;

// An ordered JSON value: object members keep their insertion order. Everything nlohmann's
// ordered_json offers works on it (operator[], push_back, items(), initializer lists). Conversions
// to C++ types, whether through get<T>(), implicit conversion or the As* functions below, follow the
// kind rules: an integer target takes only integral numbers within its range (so a Double never
// reads as int, a Long never as int), a floating target takes any number, bool takes only
// booleans, std::string only strings; anything else raises JsonTypeError.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, std::allocator, JsonSerializer>;

inline constexpr int kMaxJsonDepth = 512;

JsonKind KindOf(const Json& value);
const char* KindName(JsonKind kind);

int AsInt(const Json& value);                   // Int
std::int64_t AsLong(const Json& value);         // Int or Long
double AsDouble(const Json& value);             // Int, Long or Double
float AsFloat(const Json& value);               // AsDouble narrowed to single precision
bool AsBool(const Json& value);                 // Bool
const std::string& AsString(const Json& value); // String
const Json::array_t& AsArray(const Json& value);
const Json::object_t& AsObject(const Json& value);

// The member `key` of `object`; nullptr when `object` is not an object or has no such member.
const Json* FindMember(const Json& object, std::string_view key);

// Reads member `key` into `out` when it exists and converts by the kind rules; otherwise returns
// false and leaves `out` as it was.
template <typename T>
bool TryGet(const Json& object, std::string_view key, T& out) {
    const Json* member = FindMember(object, key);
    if (member == nullptr) {
        return false;
    }
    try {
        out = member->template get<T>();
        return true;
    } catch (const JsonTypeError&) {
        return false;
    }
}

// Parses JSON text. Malformed text, nesting deeper than kMaxJsonDepth and numbers beyond the range of
// double give a failure whose Error() describes the fault and its position.
Result<Json> ParseJson(std::string_view text);

// The compact text of a value: no spaces or line breaks. Invalid UTF-8 inside strings is written as
// U+FFFD.
std::string WriteJson(const Json& value);

namespace json_detail {

template <typename Integer>
Integer ReadIntegral(const Json& value) {
    const std::int64_t wide = AsLong(value);
    if constexpr (std::is_signed_v<Integer>) {
        if (wide < std::numeric_limits<Integer>::min() || wide > std::numeric_limits<Integer>::max()) {
            throw JsonTypeError("JSON number " + std::to_string(wide) + " is out of range");
        }
    } else {
        if (wide < 0 || static_cast<std::uint64_t>(wide) > std::numeric_limits<Integer>::max()) {
            throw JsonTypeError("JSON number " + std::to_string(wide) + " is out of range");
        }
    }
    return static_cast<Integer>(wide);
}

[[noreturn]] void RethrowAsTypeError(const std::exception& error);

} // namespace json_detail

// Conversions of Json: strict for numbers, booleans and strings; everything else is nlohmann's own
// conversion with its type errors raised as JsonTypeError.
template <typename T, typename>
struct JsonSerializer {
    template <typename BasicJson, typename Value>
    static auto to_json(BasicJson& json, Value&& value)
        -> decltype(::nlohmann::to_json(json, std::forward<Value>(value)), void()) {
        ::nlohmann::to_json(json, std::forward<Value>(value));
    }

    template <typename BasicJson, typename Target = T>
    static auto from_json(const BasicJson& json, Target& out) -> decltype(::nlohmann::from_json(json, out), void()) {
        if constexpr (std::is_same_v<Target, bool>) {
            out = AsBool(json);
        } else if constexpr (std::is_integral_v<Target>) {
            out = json_detail::ReadIntegral<Target>(json);
        } else if constexpr (std::is_floating_point_v<Target>) {
            out = static_cast<Target>(AsDouble(json));
        } else if constexpr (std::is_same_v<Target, std::string>) {
            out = AsString(json);
        } else {
            try {
                ::nlohmann::from_json(json, out);
            } catch (const nlohmann::detail::type_error& error) {
                json_detail::RethrowAsTypeError(error);
            }
        }
    }
};

} // namespace engine
