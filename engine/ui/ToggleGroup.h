#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off. Unless
// allowSwitchOff is set, the toggle that is on cannot be turned off by itself (clicking it
// keeps it on). Toggles join through Toggle::SetGroup while they are enabled.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // Turns every other toggle off; with sendCallback their onValueChanged runs.
    void NotifyToggleOn(const Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on, or none.
    Toggle* GetFirstActiveToggle() const;
    // Turns all off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff, turns the first toggle on when none is.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine::ui
