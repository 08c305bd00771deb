/*
 * Turns one gesture into either a scroll of what lies behind the icon or a new cube group. The
 * press position is stored first, and each drag event compares its height with it: up to
 * kPullDistance the event is passed on, beyond it a group is created where the camera ray hits.
 * Press and release are passed on in both cases, so a receiver gets a begin and an end around its
 * drags.
 */
#include "game/build/CreateAndDragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Input.h"
#include "engine/ui/UISystem.h"
#include "game/build/BuildRoot.h"

namespace Game {

template <class Handler, class Call>
void CreateAndDragObject::PassEvent(const engine::ui::PointerEventData& eventData, Call call) {
    for (engine::GameObject* hit : engine::ui::UISystem::RaycastAll(eventData.position)) {
        if (hit == eventData.pointerEnter.get() || hit == gameObject()) continue;
        // Each receiver gets its own copy, so what a handler writes into the event reaches neither
        // the next receiver nor the caller.
        engine::ui::PointerEventData passed = eventData;
        engine::ui::ExecuteEvents::Execute<Handler>(hit, [&](Handler& handler) { call(handler, passed); });
    }
}

void CreateAndDragObject::Start() {
    camera_ = engine::Camera::main();
    buildRoot_ = engine::Object::FindObjectOfType<BuildRoot>();
}

void CreateAndDragObject::OnPointerDown(engine::ui::PointerEventData& eventData) {
    pressPos = eventData.position;
    PassEvent<engine::ui::IBeginDragHandler>(
        eventData,
        [](engine::ui::IBeginDragHandler& handler, engine::ui::PointerEventData& data) { handler.OnBeginDrag(data); });
}

void CreateAndDragObject::OnDrag(engine::ui::PointerEventData& eventData) {
    // Pressed at y = 200, a pointer at 300 still scrolls and one at 301 pulls; sideways movement
    // does not count.
    if (eventData.position.y - pressPos.y <= kPullDistance) {
        PassEvent<engine::ui::IDragHandler>(
            eventData,
            [](engine::ui::IDragHandler& handler, engine::ui::PointerEventData& data) { handler.OnDrag(data); });
        return;
    }
    if (!camera_ || !groupTemplate || !buildRoot_) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera_->ScreenPointToRay(eventData.position), hit)) return;
    engine::GameObject* group = engine::Instantiate(groupTemplate.get(), hit.point, buildRoot_->transform()->rotation(),
                                                    buildRoot_->transform());
    group->SetActive(true);
    // Stops the icon from taking pointer hits until Update sees the button up.
    if (image) image->raycastTarget = false;
}

void CreateAndDragObject::OnEndDrag(engine::ui::PointerEventData& eventData) {
    PassEvent<engine::ui::IEndDragHandler>(
        eventData,
        [](engine::ui::IEndDragHandler& handler, engine::ui::PointerEventData& data) { handler.OnEndDrag(data); });
}

// While the button is up rather than on its release frame: the release that drops a group comes
// while the bar, and with it this icon, is hidden.
void CreateAndDragObject::Update() {
    if (image && !engine::Input::GetMouseButton(0)) image->raycastTarget = true;
}

} // namespace Game
