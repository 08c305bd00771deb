/*
 * Tracks whether the widget is held and recolours its target graphic as its state changes. A press
 * needs IsInteractable, but a release is accepted in any state, so a widget disabled while held
 * does not stay pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    UpdateTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    if (!targetGraphic) return;
    // Disabled takes precedence over pressed.
    targetGraphic->color = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

} // namespace engine::ui
