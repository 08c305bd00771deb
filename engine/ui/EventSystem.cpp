/*
 * Turns each frame's pointer events into handler calls, with one gesture record per pointer id.
 * Process feeds events to HandleEvent, which picks Down, Move or Up; each of these hit-tests
 * before calling handlers, and Down stores the press and drag objects that Move and Up then use.
 * Hit queries by pointer id read the record left by its last event. Click sends a scripted press
 * and release down the same path.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

// Raycasters and dragThreshold survive a reset.
void EventSystem::Reset() {
    pointers_.clear();
    lastClicked_ = nullptr;
    enabled = true;
}

void EventSystem::Process() {
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // A lifted finger is dropped only at the next Process, so hit queries still find it until
        // then; the mouse, id -1, is kept. eligibleForClick holds on to a finger pressed over
        // nothing.
        bool ended =
            it->first >= 0 && !it->second.pointerPress && !it->second.pointerDrag && !it->second.eligibleForClick;
        it = ended ? pointers_.erase(it) : std::next(it);
    }
    if (!enabled) return;
    for (const auto& event : Input::frameEvents()) HandleEvent(event);
}

void EventSystem::HandleEvent(const PointerEvent& event) {
    PointerEventData& data = pointers_[event.pointerId];
    data.pointerId = event.pointerId;
    switch (event.phase) {
    case TouchPhase::Began:
        Down(data, event.position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        Move(data, event.position);
        break;
    case TouchPhase::Ended:
        Up(data, event.position, false);
        break;
    case TouchPhase::Canceled:
        Up(data, event.position, true);
        break;
    }
}

void EventSystem::Down(PointerEventData& data, const Vector2& position) {
    data.position = data.pressPosition = position;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    data.clickCount = 0;
    GameObject* hit = Raycast(data, position);
    data.rawPointerPress = hit;
    data.eligibleForClick = true;
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Lets an object that handles clicks but not downs take the press, which Up needs for a click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& data, const Vector2& position) {
    data.delta = position - data.position;
    data.position = position;
    Raycast(data, position);
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    // With threshold 10, a press at x 100 moved to 106 does nothing yet; moved on to 112 it begins
    // the drag and sends OnDrag in the same event, with delta 6.
    if (!data.dragging && glm::length(position - data.pressPosition) >= dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A press on another object gets its up call now, and clearing it keeps Up from sending a
        // second.
        if (data.pointerPress.get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
        }
        data.eligibleForClick = false;
    }
    if (data.dragging) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerEventData& data, const Vector2& position, bool canceled) {
    data.delta = position - data.position;
    data.position = position;
    GameObject* hit = Raycast(data, position);
    GameObject* press = data.pointerPress.get();
    // Sent for a cancelled pointer too, so that the pressed object is released.
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The release must find the same object as the press: sliding off a button before lifting
    // gives no click.
    if (!canceled && press && press == clickHandler && data.eligibleForClick) {
        data.clickCount = 1;
        lastClicked_ = press;
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging && data.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Clearing these also lets Process drop a finger's record.
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

PointerHit EventSystem::HitAt(const Vector2& position) const {
    // A UI hit comes before every pointer raycaster, whatever their sortOrder.
    if (GameObject* graphic = UISystem::Raycast(position)) return {graphic, true};
    // Sorts a copy, so raycasters_ keeps the order of adding; the stable sort lets the earlier one
    // win a tie.
    std::vector<PointerRaycaster*> ordered = raycasters_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const PointerRaycaster* a, const PointerRaycaster* b) {
        return a->sortOrder() > b->sortOrder();
    });
    for (const PointerRaycaster* raycaster : ordered)
        if (GameObject* target = raycaster->RaycastPointer(position)) return {target, false};
    return {};
}

GameObject* EventSystem::Raycast(PointerEventData& data, const Vector2& position) const {
    const PointerHit hit = HitAt(position);
    data.pointerOverUI = hit.overUI;
    data.pointerEnter = hit.object;
    return hit.object;
}

void EventSystem::AddRaycaster(PointerRaycaster* raycaster) {
    // Keeps one entry per raycaster; adding again moves it to the end.
    RemoveRaycaster(raycaster);
    raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(PointerRaycaster* raycaster) { std::erase(raycasters_, raycaster); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter && it->second.pointerOverUI;
}

GameObject* EventSystem::CurrentHit(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pointerEnter.get();
}

bool EventSystem::Click(GameObject* target) {
    if (!target || !target->activeInHierarchy() || !target->transform()->isRect()) return false;
    UISystem::UpdateLayout();
    Vector2 center = RectGeometry::ScreenCenter(*static_cast<RectTransform*>(target->transform()));
    GameObject* expected = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // Cleared so that an earlier click on the same object cannot count as success.
    lastClicked_ = nullptr;
    constexpr int kScriptedPointer = 1000;
    HandleEvent({kScriptedPointer, TouchPhase::Began, center});
    HandleEvent({kScriptedPointer, TouchPhase::Ended, center});
    pointers_.erase(kScriptedPointer);
    // If an object with another click handler covers the centre, that one is clicked and the
    // result is false.
    return expected && lastClicked_.get() == expected;
}

bool EventSystem::ClickPath(const std::string& path) { return Click(GameObject::Find(path)); }

} // namespace engine::ui
