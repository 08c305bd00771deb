/*
 * Holds an on/off state and keeps it consistent with an optional group. Changes go through Set,
 * which settles the state with the group first, then updates the graphic, then raises the event.
 * Disabling leaves the group but keeps group_, so OnEnable can join again.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* joined = isActiveAndEnabled() ? group_.get() : nullptr;
    // isOn_ is already false when switching off, so AnyTogglesOn sees only the others. If none is
    // on and the group forbids that, the toggle goes back on and the comparison below suppresses
    // its event.
    if (joined && (isOn_ || (!joined->AnyTogglesOn() && !joined->allowSwitchOff))) {
        isOn_ = true;
        joined->NotifyToggleOn(*this, sendCallback);
    }
    ShowGraphic();
    if (isOn_ == value && sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->UnregisterToggle(*this);
    group_ = group;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group_.get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

} // namespace engine::ui
