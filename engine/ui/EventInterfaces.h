/*
 * Declares one small interface per pointer event, so a component takes part in just the events
 * whose interfaces it implements.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Handler interfaces the event system looks for on the hit object and its parents.
struct IEventSystemHandler {
    // Makes every handler polymorphic, which the dynamic_cast lookups in ExecuteEvents need.
    virtual ~IEventSystemHandler() = default;
};
// The base is virtual so that a class with several handlers, such as EventTrigger, holds a single
// IEventSystemHandler.
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine::ui
