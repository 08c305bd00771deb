#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <vector>

namespace engine::ui {

enum class EventTriggerType {
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

// Passes the pointer events its object receives to the callbacks of its entries: every
// entry of the event's type, in list order. Entries are held by pointer so that their
// listeners stay put as the list grows; a copy gets the entries without their listeners.
class EventTrigger : public MonoBehaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData&> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other);

    std::vector<std::unique_ptr<Entry>> triggers;

    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

private:
    void Execute(EventTriggerType type, PointerEventData& eventData);
};

} // namespace engine::ui
