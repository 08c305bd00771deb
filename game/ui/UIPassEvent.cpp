/*
 * Hands pointer events on to a chosen target object. OnPointerClick calls the target's click
 * handlers directly, without testing the pointer's position, while PassEvent first checks that a
 * graphic of the target is under the pointer.
 */
#include "game/ui/UIPassEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace Game {

// The target's own handlers only: passing to this object again would never end.
void UIPassEvent::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (target_ && target_.get() != gameObject())
        engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
            target_.get(), [&](engine::ui::IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
    // Runs without a target too.
    if (funcOnExecute) funcOnExecute();
}

void UIPassEvent::PassEvent(engine::ui::PointerEventData& eventData,
                            const std::function<void(engine::GameObject&)>& handler) {
    if (!target_) return;
    for (engine::ui::Graphic* graphic : engine::ui::UISystem::DrawOrder()) {
        // A target with two graphics under the pointer gets both callbacks twice.
        if (graphic->gameObject() != target_.get() || !graphic->Raycast(eventData.position)) continue;
        if (funcOnExecute) funcOnExecute();
        if (handler) handler(*graphic->gameObject());
    }
}

} // namespace Game
