#include "engine/text/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <vector>

namespace engine {
namespace {

[[noreturn]] void ThrowKind(const Json& value, const char* wanted) {
    throw JsonTypeError(std::string("JSON ") + KindName(KindOf(value)) + " read as " + wanted);
}

bool IsIntegralKind(JsonKind kind) { return kind == JsonKind::Int || kind == JsonKind::Long; }

// Builds a Json from the reader's events: containers on a stack, each value put into the
// innermost one. A repeated member name keeps its first place and takes the last value. A
// container opening level kMaxJsonDepth + 1 stops the reading.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    Json Take() { return std::move(root_); }
    bool tooDeep() const { return tooDeep_; }

    bool Null() { return Put(Json(nullptr)); }
    bool Bool(bool b) { return Put(Json(b)); }
    bool Int(int i) { return Put(Json(static_cast<std::int64_t>(i))); }
    bool Uint(unsigned u) { return Put(Json(static_cast<std::uint64_t>(u))); }
    bool Int64(std::int64_t i) { return Put(Json(i)); }
    bool Uint64(std::uint64_t u) { return Put(Json(u)); }
    bool Double(double d) { return Put(Json(d)); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return Put(Json(std::string(text, length))); }
    bool StartObject() { return Open(Json::object()); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key_.assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Json::array()); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    // The place the next value goes: the root, the next element or the member named last.
    Json& Slot() {
        if (open_.empty()) return root_;
        Json& container = *open_.back();
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            return elements.emplace_back();
        }
        auto& members = container.get_ref<Json::object_t&>();
        for (auto& member : members)
            if (member.first == key_) return member.second;
        return members.emplace_back(std::move(key_), Json()).second;
    }
    bool Put(Json&& value) {
        Slot() = std::move(value);
        return true;
    }
    bool Open(Json&& container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            tooDeep_ = true;
            return false;
        }
        Json& slot = Slot();
        slot = std::move(container);
        open_.push_back(&slot);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    std::string key_;
    bool tooDeep_ = false;
};

constexpr unsigned kReadFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag;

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
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonBuilder builder;
    rapidjson::Reader reader;
    const rapidjson::ParseResult parsed = reader.Parse<kReadFlags>(stream, builder);
    if (builder.tooDeep()) {
        return Result<Json>::Fail("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at offset " +
                                  std::to_string(parsed.Offset()));
    }
    if (parsed.IsError()) {
        return Result<Json>::Fail(std::string("JSON ") + rapidjson::GetParseError_En(parsed.Code()) + " at offset " +
                                  std::to_string(parsed.Offset()));
    }
    return Result<Json>::Ok(builder.Take());
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

namespace json_detail {

void RethrowAsTypeError(const std::exception& error) { throw JsonTypeError(error.what()); }

} // namespace json_detail
} // namespace engine
