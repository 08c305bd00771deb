#include "engine/text/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <simdjson.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

[[noreturn]] void ThrowKind(const Json& value, const char* wanted) {
    throw JsonTypeError(std::string("JSON ") + KindName(KindOf(value)) + " read as " + wanted);
}

bool IsIntegralKind(JsonKind kind) { return kind == JsonKind::Int || kind == JsonKind::Long; }

// Builds a Json from the reader's events bottom up: values and member names wait on stacks until
// their container closes, which then takes them at once into storage of the right size. A repeated
// member name keeps its first place and takes the last value. A container opening level
// kMaxJsonDepth + 1 stops the reading.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    Json Take() { return std::move(values_.back()); }
    bool tooDeep() const { return tooDeep_; }

    bool Null() { return Put(nullptr); }
    bool Bool(bool b) { return Put(b); }
    bool Int(int i) { return Put(static_cast<std::int64_t>(i)); }
    bool Uint(unsigned u) { return Put(static_cast<std::uint64_t>(u)); }
    bool Int64(std::int64_t i) { return Put(i); }
    bool Uint64(std::uint64_t u) { return Put(u); }
    bool Double(double d) { return Put(d); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return Put(std::string_view(text, length)); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        keys_.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return Open(); }
    bool EndObject(rapidjson::SizeType count);
    bool StartArray() { return Open(); }
    bool EndArray(rapidjson::SizeType count);

private:
    template <typename Value>
    bool Put(Value&& value) {
        values_.emplace_back(std::forward<Value>(value));
        return true;
    }
    bool Open() {
        if (depth_ >= kMaxJsonDepth) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    std::vector<Json> values_;
    std::vector<std::string> keys_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// Finds repeated names while an object fills, by a scan of its members while it is small and
// through an index of the names once it is large. The names given and the members' storage
// (reserved for all of them) must stay in place until the object is full.
class RepeatFinder {
public:
    explicit RepeatFinder(Json::object_t& members) : members_(members) {}

    // The member named `key`, or nullptr when `key` is new and its member is appended next.
    Json* Find(std::string_view key) {
        if (!index_ && members_.size() < kScannedMembers) return Scan(key);
        return FindIndexed(key);
    }

private:
    static constexpr std::size_t kScannedMembers = 16;

    // Scans only when a name of the same length and ends came before.
    Json* Scan(std::string_view key) {
        const std::uint64_t sign = std::uint64_t{1} << (SignOf(key) % 64);
        if ((signs_ & sign) == 0) {
            signs_ |= sign;
            return nullptr;
        }
        for (auto& member : members_)
            if (member.first == key) return &member.second;
        return nullptr;
    }

    static std::size_t SignOf(std::string_view key) {
        if (key.empty()) return 0;
        return key.size() * 31 + static_cast<unsigned char>(key.front()) * 7 + static_cast<unsigned char>(key.back());
    }

    Json* FindIndexed(std::string_view key) {
        if (!index_) {
            index_.emplace();
            for (std::size_t i = 0; i < members_.size(); ++i) index_->emplace(std::next(members_.begin(), i)->first, i);
        }
        const auto [found, added] = index_->emplace(key, members_.size());
        return added ? nullptr : &std::next(members_.begin(), found->second)->second;
    }

    Json::object_t& members_;
    std::uint64_t signs_ = 0; // a bit for each SignOf among the scanned names
    std::optional<std::unordered_map<std::string_view, std::size_t>> index_;
};

bool JsonBuilder::EndObject(rapidjson::SizeType count) {
    Json object(Json::value_t::object);
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(count);
    const auto firstKey = keys_.end() - count;
    const auto firstValue = values_.end() - count;
    RepeatFinder repeats(members);
    for (std::size_t i = 0; i < count; ++i) {
        Json* repeat = repeats.Find(firstKey[i]);
        if (repeat != nullptr) {
            *repeat = std::move(firstValue[i]);
        } else {
            members.emplace_back(firstKey[i], std::move(firstValue[i]));
        }
    }
    keys_.erase(firstKey, keys_.end());
    values_.erase(firstValue, values_.end());
    values_.push_back(std::move(object));
    --depth_;
    return true;
}

bool JsonBuilder::EndArray(rapidjson::SizeType count) {
    Json array(Json::value_t::array);
    auto& elements = array.get_ref<Json::array_t&>();
    const auto first = values_.end() - count;
    elements.assign(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
    values_.erase(first, values_.end());
    values_.push_back(std::move(array));
    --depth_;
    return true;
}

void FillArray(simdjson::dom::array array, Json::array_t& elements, int depth, bool& tooDeep);
void FillObject(simdjson::dom::object object, Json::object_t& members, int depth, bool& tooDeep);

// Has `place` construct a Json of `kind` and sets it to `value`: constructing from the value itself
// would first destroy the null it replaces, a call per value.
template <typename Target, typename Place, typename Value>
void PlaceScalar(Place&& place, Json::value_t kind, const Value& value) {
    place(kind).template get_ref<Target&>() = value;
}

// Has `place` construct the Json of a value simdjson read from the kind it gives, sets it (numbers
// typed as the event reader types them: a non-negative integer unsigned) and fills the container.
// Sets `tooDeep` when containers nest deeper than kMaxJsonDepth.
template <typename Place>
void Read(simdjson::dom::element element, int depth, bool& tooDeep, Place&& place) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY:
    case Type::OBJECT:
        if (depth >= kMaxJsonDepth) {
            tooDeep = true;
            place(Json::value_t::null); // keeps an object's members where its RepeatFinder expects them
        } else if (element.type() == Type::ARRAY) {
            FillArray(element.get_array().value_unsafe(),
                      place(Json::value_t::array).template get_ref<Json::array_t&>(), depth + 1, tooDeep);
        } else {
            FillObject(element.get_object().value_unsafe(),
                       place(Json::value_t::object).template get_ref<Json::object_t&>(), depth + 1, tooDeep);
        }
        return;
    case Type::INT64: {
        const std::int64_t n = element.get_int64().value_unsafe();
        if (n < 0) {
            PlaceScalar<Json::number_integer_t>(place, Json::value_t::number_integer, n);
        } else {
            PlaceScalar<Json::number_unsigned_t>(place, Json::value_t::number_unsigned, n);
        }
        return;
    }
    case Type::UINT64:
        PlaceScalar<Json::number_unsigned_t>(place, Json::value_t::number_unsigned,
                                             element.get_uint64().value_unsafe());
        return;
    case Type::DOUBLE:
        PlaceScalar<Json::number_float_t>(place, Json::value_t::number_float, element.get_double().value_unsafe());
        return;
    case Type::STRING:
        PlaceScalar<Json::string_t>(place, Json::value_t::string, element.get_string().value_unsafe());
        return;
    case Type::BOOL:
        PlaceScalar<Json::boolean_t>(place, Json::value_t::boolean, element.get_bool().value_unsafe());
        return;
    case Type::NULL_VALUE:
        place(Json::value_t::null);
        return;
    }
}

void FillArray(simdjson::dom::array array, Json::array_t& elements, int depth, bool& tooDeep) {
    elements.reserve(array.size());
    for (const simdjson::dom::element element : array) {
        Read(element, depth, tooDeep, [&elements](Json::value_t kind) -> Json& { return elements.emplace_back(kind); });
    }
}

void FillObject(simdjson::dom::object object, Json::object_t& members, int depth, bool& tooDeep) {
    members.reserve(object.size()); // exact: a text within kFastReadCapacity is too short to saturate it
    RepeatFinder repeats(members);
    for (const simdjson::dom::key_value_pair member : object) {
        Json* repeat = repeats.Find(member.key);
        Read(member.value, depth, tooDeep, [&](Json::value_t kind) -> Json& {
            if (repeat != nullptr) return *repeat = Json(kind);
            return members
                .emplace_back(std::piecewise_construct, std::forward_as_tuple(member.key), std::forward_as_tuple(kind))
                .second;
        });
    }
}

// Texts up to this size are read by one parser kept per thread, whose buffers stay sized for the
// longest of them; longer ones go to the event reader.
constexpr std::size_t kFastReadCapacity = std::size_t{4} << 20;

// Reads `text` with simdjson; nullopt when simdjson refuses it or it nests too deep, which the event
// reader then reads again to give its exact failure (or its reading of numbers too large for 64 bits).
std::optional<Json> ReadFast(std::string_view text) {
    thread_local simdjson::dom::parser parser(kFastReadCapacity);
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    bool tooDeep = false;
    Json value;
    Read(root, 0, tooDeep, [&value](Json::value_t kind) -> Json& { return value = Json(kind); });
    if (tooDeep) return std::nullopt;
    return value;
}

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
    if (std::optional<Json> value = ReadFast(text)) return Result<Json>::Ok(std::move(*value));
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
