/*
 * Reads a message's text into a record and converts its entries between a vector of pairs and a
 * JSON object.
 */
#include "game/tasks/MessageItem.h"

#include "game/core/records/JsonRecord.h"

namespace Game {

void MessageItem::EntryList::Write(engine::Json& object, const char* name, const Entries& entries) const {
    engine::Json members = engine::Json::object();
    for (const auto& [key, value] : entries) members[key] = value;
    object[name] = std::move(members);
}

// A null member succeeds with an empty list. Values that are neither strings nor integers are
// skipped and make the result false, yet their neighbours stay: a="x", b=5, c=true gives a="x",
// b="5" and false.
bool MessageItem::EntryList::Read(const engine::Json& member, Entries& entries) const {
    entries.clear();
    if (!member.is_object()) return member.is_null();
    bool allRead = true;
    for (const auto& [key, value] : member.items()) {
        if (value.is_string())
            entries.emplace_back(key, value.get<std::string>());
        else if (value.is_number_integer())
            entries.emplace_back(key, engine::WriteJson(value));
        else
            allRead = false;
    }
    return allRead;
}

std::optional<MessageItem> MessageItem::Parse(std::string_view text) { return JsonRecord::Parse<MessageItem>(text); }

} // namespace Game
