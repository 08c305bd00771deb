#include "engine/text/Json.h"

namespace engine {
namespace {

[[noreturn]] void ThrowKind(const Json& value, const char* wanted) {
    throw JsonTypeError(std::string("JSON ") + KindName(KindOf(value)) + " read as " + wanted);
}

bool IsIntegralKind(JsonKind kind) { return kind == JsonKind::Int || kind == JsonKind::Long; }

// Offset of the first bracket that opens level kMaxJsonDepth + 1, or npos. Brackets inside strings
// do not count; the parser itself judges everything else.
std::size_t FindExcessNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

} // namespace

JsonKind KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return JsonKind::Null;
    case Json::value_t::boolean:
        return JsonKind::Bool;
    case Json::value_t::number_integer: {
        const auto n = value.get_ref<const Json::number_integer_t&>();
        const bool fits32 =
            n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
        return fits32 ? JsonKind::Int : JsonKind::Long;
    }
    case Json::value_t::number_unsigned: {
        const auto n = value.get_ref<const Json::number_unsigned_t&>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return JsonKind::Int;
        }
        return n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? JsonKind::Long
                                                                                         : JsonKind::Double;
    }
    case Json::value_t::number_float:
        return JsonKind::Double;
    case Json::value_t::string:
        return JsonKind::String;
    case Json::value_t::array:
    case Json::value_t::binary:
        return JsonKind::Array;
    case Json::value_t::object:
        return JsonKind::Object;
    }
    return JsonKind::Null;
}

const char* KindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::Null:
        return "Null";
    case JsonKind::Bool:
        return "Bool";
    case JsonKind::Int:
        return "Int";
    case JsonKind::Long:
        return "Long";
    case JsonKind::Double:
        return "Double";
    case JsonKind::String:
        return "String";
    case JsonKind::Array:
        return "Array";
    case JsonKind::Object:
        return "Object";
    }
    return "?";
}

int AsInt(const Json& value) {
    if (KindOf(value) != JsonKind::Int) {
        ThrowKind(value, "Int");
    }
    return static_cast<int>(AsLong(value));
}

std::int64_t AsLong(const Json& value) {
    if (!IsIntegralKind(KindOf(value))) {
        ThrowKind(value, "Long");
    }
    if (value.is_number_unsigned()) {
        return static_cast<std::int64_t>(value.get_ref<const Json::number_unsigned_t&>());
    }
    return value.get_ref<const Json::number_integer_t&>();
}

double AsDouble(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return static_cast<double>(value.get_ref<const Json::number_integer_t&>());
    case Json::value_t::number_unsigned:
        return static_cast<double>(value.get_ref<const Json::number_unsigned_t&>());
    case Json::value_t::number_float:
        return value.get_ref<const Json::number_float_t&>();
    default:
        ThrowKind(value, "Double");
    }
}

float AsFloat(const Json& value) { return static_cast<float>(AsDouble(value)); }

bool AsBool(const Json& value) {
    if (!value.is_boolean()) {
        ThrowKind(value, "Bool");
    }
    return value.get_ref<const Json::boolean_t&>();
}

const std::string& AsString(const Json& value) {
    if (!value.is_string()) {
        ThrowKind(value, "String");
    }
    return value.get_ref<const Json::string_t&>();
}

const Json::array_t& AsArray(const Json& value) {
    if (!value.is_array()) {
        ThrowKind(value, "Array");
    }
    return value.get_ref<const Json::array_t&>();
}

const Json::object_t& AsObject(const Json& value) {
    if (!value.is_object()) {
        ThrowKind(value, "Object");
    }
    return value.get_ref<const Json::object_t&>();
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

Result<Json> ParseJson(std::string_view text) {
    const std::size_t tooDeep = FindExcessNesting(text);
    if (tooDeep != std::string_view::npos) {
        return Result<Json>::Fail("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at offset " +
                                  std::to_string(tooDeep));
    }
    try {
        return Result<Json>::Ok(Json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        return Result<Json>::Fail(error.what());
    }
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

namespace json_detail {

void RethrowAsTypeError(const std::exception& error) { throw JsonTypeError(error.what()); }

} // namespace json_detail
} // namespace engine
