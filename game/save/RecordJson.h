#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/Json.h"
#include "engine/text/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// Records kept by id, in the order they were added.
template <class Record>
using RecordMap = engine::OrderedMap<std::int32_t, std::unique_ptr<Record>>;

// Member conversions shared by the saved records.
class RecordJson {
public:
    // Whole seconds from 1970-01-01 00:00 seen on the local clock.
    static engine::Json Seconds(const engine::DateTime& date);
    // An int or long count of seconds; any other kind counts as 0 seconds.
    static engine::DateTime Date(const engine::Json& value);

    static engine::Json IntList(const std::vector<std::int32_t>& list);
    // Every element must be an integer (engine::JsonTypeError otherwise).
    static std::vector<std::int32_t> ReadIntList(const engine::Json& value);

    static void PutIfPositive(engine::Json& object, const char* key, std::int32_t value);
    static void PutIfTrue(engine::Json& object, const char* key, bool value);

    // Records as an array of their objects, in map order.
    template <class Record>
    static engine::Json RecordArray(const RecordMap<Record>& records) {
        engine::Json array = engine::Json::array();
        for (const auto& [id, record] : records) array.push_back(record->ToJson());
        return array;
    }

    // One new record per array element, stored under its own key field; a later element with
    // the same key replaces an earlier one. A member that is not an array adds nothing.
    template <class Record>
    static void ReadRecordArray(const engine::Json& value, RecordMap<Record>& records,
                                std::int32_t Record::*keyField) {
        if (!value.is_array()) return;
        for (const engine::Json& element : value) {
            auto record = std::make_unique<Record>();
            record->FromJson(element);
            const std::int32_t key = (*record).*keyField;
            records.Set(key, std::move(record));
        }
    }

    // Compact JSON text of a record.
    template <class Record>
    static std::string Text(const Record& record) {
        return engine::WriteJson(record.ToJson());
    }
};

} // namespace Game
