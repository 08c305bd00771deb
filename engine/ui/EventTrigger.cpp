#include "engine/ui/EventTrigger.h"

namespace engine::ui {

EventTrigger::EventTrigger(const EventTrigger& other) : MonoBehaviour(other) {
    for (const auto& entry : other.triggers) triggers.push_back(std::make_unique<Entry>(*entry));
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
    // A callback may add entries; only those present when the event arrived take part.
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        Entry& entry = *triggers[i];
        if (entry.eventID == type) entry.callback.Invoke(eventData);
    }
}

} // namespace engine::ui
