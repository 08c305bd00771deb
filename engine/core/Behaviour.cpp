/*
 * Stores the on/off flag and asks the World for the matching lifecycle change when the component
 * is alive and its owner active.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the checks below, so a change made while the owner is inactive is still
    // remembered.
    enabled_ = enabled;
    GameObject* owner = gameObject();
    if (!owner || !owner->activeInHierarchy() || !alive()) return;
    if (enabled) {
        World::Get().EnableComponent(*this);
    } else {
        World::Get().DisableComponent(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

} // namespace engine
