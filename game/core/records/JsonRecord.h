#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/Json.h"
#include "game/core/records/ModelDataBase.h"
#include "game/core/records/RecordMap.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game {

// A record type that lists its JSON members: `static constexpr bool kJsonRecord = true;`
// and `template <class Self, class Visit> static void Fields(Self& self, Visit&& visit)`
// calling visit("name", self.member) or visit("name", self.member, Adapter{}) for each
// member in the order it is written.
template <class T>
concept JsonRecordType = requires {
    T::kJsonRecord;
};

// Writes and reads records through their member lists, and the adapters of members that
// are not written as their plain JSON value.
//
// Reading fills the fields of an existing record from a JSON object: a missing member
// leaves its field as it is; a member of another kind (engine::Json's kind rules) leaves
// its field as it is, is reported with its name, and the other members still load. Nested
// saved records (ModelDataBase) read and report through their own FromJson.
class JsonRecord {
public:
    template <JsonRecordType T>
    static engine::Json ToJson(const T& record) {
        engine::Json object = engine::Json::object();
        T::Fields(
            record, [&object]<class F, class A = Plain>(const char* name, const F& field, A adapter = {}) {
                adapter.Write(object, name, field);
            });
        return object;
    }

    template <JsonRecordType T>
    static std::string Write(const T& record) {
        return engine::WriteJson(ToJson(record));
    }

    // Takes the name and the fault of a member of the wrong kind.
    struct IgnoreErrors {
        void operator()(const char*, const char*) const {}
    };

    // False when some member had the wrong kind; a value that is not an object reads nothing.
    template <JsonRecordType T, class Report = IgnoreErrors>
    static bool ReadInto(const engine::Json& value, T& record, Report report = {}) {
        if (!value.is_object()) return true;
        bool allRead = true;
        T::Fields(
            record, [&]<class F, class A = Plain>(const char* name, F& field, A adapter = {}) {
                if (const engine::Json* member = engine::FindMember(value, name))
                    allRead = ReadMember(name, *member, field, adapter, report) && allRead;
            });
        return allRead;
    }

    // A new record from an object; none for any other value.
    template <JsonRecordType T>
    static std::optional<T> FromJson(const engine::Json& value) {
        if (!value.is_object()) return std::nullopt;
        T record;
        ReadInto(value, record);
        return record;
    }

    // No record for text that is not JSON or not an object.
    template <JsonRecordType T>
    static std::optional<T> Parse(std::string_view text) {
        engine::Result<engine::Json> parsed = engine::ParseJson(text);
        if (!parsed) return std::nullopt;
        return FromJson<T>(parsed.Value());
    }

    // The member's JSON value: nested records through their own lists, lists of records
    // element by element (reading keeps the elements that are objects; a value that is not
    // an array reads as an empty list).
    struct Plain {
        template <class F>
        void Write(engine::Json& object, const char* name, const F& field) const {
            object[name] = ValueOf(field);
        }
        template <class F>
        bool Read(const engine::Json& member, F& field) const {
            return ReadValue(member, field);
        }
    };

    // Written only when set: a number above 0, true, a list or map with entries.
    struct WhenSet {
        template <class F>
        void Write(engine::Json& object, const char* name, const F& field) const {
            if (IsSet(field)) Plain().Write(object, name, field);
        }
        template <class F>
        bool Read(const engine::Json& member, F& field) const {
            return ReadValue(member, field);
        }
    };

    // A date as whole seconds since 1970-01-01 00:00 on the local clock; a member that is
    // not an integer reads as 0 seconds.
    struct Seconds {
        void Write(engine::Json& object, const char* name, const engine::DateTime& date) const;
        bool Read(const engine::Json& member, engine::DateTime& date) const;
    };

    // Records kept by id, written as an array of their objects in map order. Reading adds
    // one record per element under its own key field (a later one replaces an earlier one
    // with the same key); a value that is not an array adds nothing. With `WhenAny` the
    // array is written only when there are records, and reading replaces the map.
    template <auto KeyField, bool WhenAny = false>
    struct Records {
        template <class R>
        void Write(engine::Json& object, const char* name, const RecordMap<R>& records) const {
            if (WhenAny && records.Empty()) return;
            engine::Json array = engine::Json::array();
            for (const auto& [id, record] : records) array.push_back(record->ToJson());
            object[name] = std::move(array);
        }
        template <class R>
        bool Read(const engine::Json& member, RecordMap<R>& records) const {
            if (WhenAny) records = RecordMap<R>();
            if (!member.is_array()) return true;
            bool allRead = true;
            for (const engine::Json& element : member) {
                auto record = std::make_unique<R>();
                allRead = record->FromJson(element) && allRead;
                const std::int32_t key = (*record).*KeyField;
                records.Set(key, std::move(record));
            }
            return allRead;
        }
    };

    // A map from ids to counts, written as an object whose member names are the decimal ids;
    // members whose name is not a decimal id are skipped.
    struct IdCounts {
        void Write(engine::Json& object, const char* name,
                   const engine::OrderedMap<std::int32_t, std::int32_t>& map) const;
        bool Read(const engine::Json& member, engine::OrderedMap<std::int32_t, std::int32_t>& map) const;
    };

    // A saved part held by pointer: written when present; reading makes it when absent.
    struct Part {
        template <class R>
        void Write(engine::Json& object, const char* name, const std::unique_ptr<R>& part) const {
            if (part) object[name] = part->ToJson();
        }
        template <class R>
        bool Read(const engine::Json& member, std::unique_ptr<R>& part) const {
            if (!part) part = std::make_unique<R>();
            return part->FromJson(member);
        }
    };

    // Written as it stands, never read.
    struct WriteOnly {
        template <class F>
        void Write(engine::Json& object, const char* name, const F& field) const {
            Plain().Write(object, name, field);
        }
        template <class F>
        bool Read(const engine::Json&, const F&) const {
            return true;
        }
    };

    // Read through the adapter, never written.
    template <class A = Plain>
    struct ReadOnly {
        template <class F>
        void Write(engine::Json&, const char*, const F&) const {}
        template <class F>
        bool Read(const engine::Json& member, F& field) const {
            return A().Read(member, field);
        }
    };

private:
    template <class F, class A, class Report>
    static bool ReadMember(const char* name, const engine::Json& member, F& field, const A& adapter, Report& report) {
        try {
            return adapter.Read(member, field);
        } catch (const engine::JsonTypeError& error) {
            report(name, error.what());
            return false;
        }
    }

    template <class F>
    static engine::Json ValueOf(const F& field) {
        if constexpr (JsonRecordType<F>) {
            return ToJson(field);
        } else if constexpr (IsRecordList<F>::value) {
            engine::Json array = engine::Json::array();
            for (const auto& element : field) array.push_back(ValueOf(element));
            return array;
        } else {
            return engine::Json(field);
        }
    }

    template <class F>
    static bool ReadValue(const engine::Json& member, F& field) {
        if constexpr (std::is_base_of_v<ModelDataBase, F>) {
            return field.FromJson(member);
        } else if constexpr (JsonRecordType<F>) {
            return ReadInto(member, field);
        } else if constexpr (IsRecordList<F>::value) {
            field.clear();
            if (!member.is_array()) return true;
            bool allRead = true;
            for (const engine::Json& element : member)
                if (element.is_object()) allRead = ReadValue(element, field.emplace_back()) && allRead;
            return allRead;
        } else {
            field = member.template get<F>();
            return true;
        }
    }

    template <class F>
    static bool IsSet(const F& field) {
        if constexpr (std::is_same_v<F, bool>)
            return field;
        else if constexpr (std::is_arithmetic_v<F>)
            return field > 0;
        else
            return !field.empty();
    }

    template <class F>
    struct IsRecordList : std::false_type {};
    template <JsonRecordType R>
    struct IsRecordList<std::vector<R>> : std::true_type {};
};

} // namespace Game
