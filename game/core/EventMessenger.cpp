/*
 * Keeps the id table behind the messenger's templates: lookup, the checks around adding and
 * removing, and cleanup. The templates call the adding and removing hooks around their own edits
 * of an entry, so an id gains its entry just before its first listener and loses it just after its
 * last.
 */
#include "game/core/EventMessenger.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Game {

EventMessenger::Entry* EventMessenger::FindEntry(int32_t id) {
    auto it = std::find_if(eventTable_.begin(), eventTable_.end(), [id](const Entry& e) { return e.first == id; });
    return it == eventTable_.end() ? nullptr : &*it;
}

const EventMessenger::Entry* EventMessenger::FindEntry(int32_t id) const {
    return const_cast<EventMessenger*>(this)->FindEntry(id);
}

bool EventMessenger::HasEntry(int32_t id) const { return FindEntry(id) != nullptr; }

void EventMessenger::OnListenerAdding(int32_t id, std::type_index type, const std::string& typeName) {
    // A new id gets an empty entry that AddListener fills next. The entry is looked up after this
    // because growing the vector can move its elements; an empty one passes the type check.
    if (!FindEntry(id)) eventTable_.emplace_back(id, nullptr);
    const Entry* entry = FindEntry(id);
    if (entry->second && entry->second->Type() != type) {
        throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                                std::to_string(id) + ". Current listeners have type " + entry->second->TypeName() +
                                " and listener being added has type " + typeName);
    }
}

bool EventMessenger::OnListenerRemoving(int32_t id) const {
    const Entry* entry = FindEntry(id);
    return entry && entry->second;
}

void EventMessenger::OnListenerRemoved(int32_t id) {
    const Entry* entry = FindEntry(id);
    // An empty entry means the last listener went; dropping it frees the id for another signature.
    if (entry && !entry->second) RemoveEntry(id);
}

void EventMessenger::OnBroadcasting(int32_t) const {}

EventMessenger::BroadcastException EventMessenger::CreateBroadcastSignatureException(int32_t id) const {
    return BroadcastException("Broadcasting message '" + std::to_string(id) +
                              "' but listeners have a different signature than the broadcaster.");
}

void EventMessenger::RemoveEntry(int32_t id) {
    std::erase_if(eventTable_, [id](const Entry& e) { return e.first == id; });
}

// Shields the id from Cleanup alone; removing its last listener still erases the entry, while the
// mark stays.
void EventMessenger::MarkAsPermanent(int32_t id) {
    if (std::find(permanentIds_.begin(), permanentIds_.end(), id) == permanentIds_.end()) permanentIds_.push_back(id);
}

void EventMessenger::Cleanup() {
    // Ids are collected first, since erasing inside the loop would invalidate its iterators.
    std::vector<int32_t> doomed;
    for (const Entry& entry : eventTable_) {
        if (std::find(permanentIds_.begin(), permanentIds_.end(), entry.first) == permanentIds_.end())
            doomed.push_back(entry.first);
    }
    for (int32_t id : doomed) RemoveEntry(id);
}

void EventMessenger::PrintEventTable() const {
    engine::Debug::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const Entry& entry : eventTable_) {
        engine::Debug::Log("\t\t\t" + std::to_string(entry.first) + "\t\t" +
                           (entry.second ? entry.second->TypeName() : std::string()));
    }
    engine::Debug::Log("\n");
}

} // namespace Game
