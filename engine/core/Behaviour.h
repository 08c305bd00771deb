#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off. OnEnable/OnDisable follow the flag while
// the object is active in the hierarchy.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool enabledForLifecycle() const override { return enabled_; }

private:
    bool enabled_ = true;
};

} // namespace engine
