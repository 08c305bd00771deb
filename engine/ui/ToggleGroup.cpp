/*
 * Enforces one active toggle by calling back into the toggles; the state itself lives in them, not
 * here. Toggle::Set calls NotifyToggleOn, which switches the others off through their own Set, and
 * that in turn asks AnyTogglesOn whether going off is allowed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

// Returns a fresh list without dead references, so listeners that join or leave the group during a
// loop do not disturb the iteration.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle) toggles.push_back(toggle.get());
    return toggles;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& entry) { return !entry; });
    // Enabling a toggle registers it again, so duplicates are refused. Joining order decides which
    // toggle counts as first.
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& entry) { return entry.get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return !entry || entry.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback) {
    // The given toggle must already be on; otherwise the last of the others would find none on and
    // refuse to go off.
    for (Toggle* other : Toggles()) {
        if (other == &toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Without this, the last toggle that is on would turn itself back on in Toggle::Set.
    allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff && !toggles.empty() && !AnyTogglesOn()) toggles.front()->SetIsOn(true);
    // More than one on (set while outside the group): the first one stays.
    if (Toggle* first = GetFirstActiveToggle()) NotifyToggleOn(*first);
}

} // namespace engine::ui
