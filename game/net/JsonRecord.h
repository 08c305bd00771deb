#pragma once

#include "engine/text/Json.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A record type that lists its JSON members: `static constexpr bool kJsonRecord = true;`
// and `template <class Self, class Visit> static void Fields(Self& self, Visit&& visit)`
// calling visit("name", self.member) for each member in order.
template <class T>
concept JsonRecordType = requires { T::kJsonRecord; };

// A list of records, written as a JSON array of objects.
template <class T>
concept JsonRecordList = requires { typename T::value_type; } && JsonRecordType<typename T::value_type> &&
                         std::same_as<T, std::vector<typename T::value_type>>;

// Writes and reads records through their member lists. Reading needs a JSON object; a
// member that is missing or of another kind keeps the record's default.
class JsonRecord {
public:
    template <JsonRecordType T>
    static engine::Json ToJson(const T& record) {
        engine::Json object = engine::Json::object();
        T::Fields(record, [&object](const char* name, const auto& field) { object[name] = FieldToJson(field); });
        return object;
    }

    template <JsonRecordType T>
    static std::string Write(const T& record) {
        return engine::WriteJson(ToJson(record));
    }

    template <JsonRecordType T>
    static std::optional<T> FromJson(const engine::Json& value) {
        if (!value.is_object())
            return std::nullopt;
        T record;
        T::Fields(record, [&value](const char* name, auto& field) {
            if (const engine::Json* member = engine::FindMember(value, name))
                ReadField(*member, field);
        });
        return record;
    }

    // No record for text that is not JSON or not an object.
    template <JsonRecordType T>
    static std::optional<T> Parse(std::string_view text) {
        engine::Result<engine::Json> parsed = engine::ParseJson(text);
        if (!parsed)
            return std::nullopt;
        return FromJson<T>(parsed.Value());
    }

private:
    template <class F>
    static engine::Json FieldToJson(const F& field) {
        if constexpr (JsonRecordType<F>) {
            return ToJson(field);
        } else if constexpr (JsonRecordList<F>) {
            engine::Json array = engine::Json::array();
            for (const auto& item : field)
                array.push_back(ToJson(item));
            return array;
        } else {
            return engine::Json(field);
        }
    }

    template <class F>
    static void ReadField(const engine::Json& member, F& field) {
        if constexpr (JsonRecordType<F>) {
            if (std::optional<F> nested = FromJson<F>(member))
                field = std::move(*nested);
        } else if constexpr (JsonRecordList<F>) {
            if (!member.is_array())
                return;
            field.clear();
            for (const engine::Json& item : member)
                if (auto record = FromJson<typename F::value_type>(item))
                    field.push_back(std::move(*record));
        } else {
            try {
                field = member.template get<F>();
            } catch (const engine::JsonTypeError&) {
            }
        }
    }
};

} // namespace Game
