#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerRaycaster.h"

namespace engine::ui {

// What a pointer at a screen point hits: the object of the topmost raycast-target UI graphic
// (overUI), else the target of the first pointer raycaster that has one.
struct PointerHit {
    GameObject* object = nullptr;
    bool overUI = false;
};

// Turns pointer transitions into handler calls. Down goes to the first object from
// the hit upwards with a down handler (else a click handler); up goes to that same
// object; click follows when the pointer comes up over the same click handler and no
// drag began. Moving a pressed pointer past dragThreshold pixels begins a drag on the
// first drag handler upwards, which then gets drag and end-drag; a drag that is not on
// the pressed object cancels the press. Each pointer (mouse or finger) is its own gesture.
class EventSystem {
public:
    static EventSystem& current();

    bool enabled = true;
    float dragThreshold = 10.0f;

    // Handles the frame's pointer events (run at the input step).
    void Process();
    void HandleEvent(const PointerEvent& event);
    // Whether the pointer (-1 mouse, 0.. fingers) is over a raycast-target UI graphic
    // (objects found by pointer raycasters do not count).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The object under the pointer at its last event, or none.
    GameObject* CurrentHit(int pointerId = -1) const;
    // What a pointer event at the screen point would hit now; the one hit test of every event.
    PointerHit HitAt(const Vector2& position) const;

    // Clicks the active object at the path ("Canvas/Window/OkButton") at its centre,
    // through hit-testing like a real tap, after a layout pass. True when the click
    // reached the object's own click handler (the object or a parent handling clicks).
    bool ClickPath(const std::string& path);
    bool Click(GameObject* target);
    void Reset();

    // Adds or removes a source of 3D pointer targets (kept until removed).
    void AddRaycaster(PointerRaycaster* raycaster);
    void RemoveRaycaster(PointerRaycaster* raycaster);

private:
    void Down(PointerEventData& data, const Vector2& position);
    void Move(PointerEventData& data, const Vector2& position);
    void Up(PointerEventData& data, const Vector2& position, bool canceled);
    // HitAt the point, kept in the data's hit fields.
    GameObject* Raycast(PointerEventData& data, const Vector2& position) const;

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> lastClicked_;
    std::vector<PointerRaycaster*> raycasters_;
};

} // namespace engine::ui
