/*
 * Counts down from the moment of enabling and destroys the object once when the time is up.
 */
#include "game/core/effects/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/TrackedInstances.h"

namespace Game::Battles {

void AutoDestroy::OnEnable() {
    remaining_ = DespawnTime;
    running_ = true;
}

void AutoDestroy::SetDespawnTime(float seconds) {
    DespawnTime = seconds;
    // The new time counts from this call, not from when the object was enabled.
    remaining_ = seconds;
}

void AutoDestroy::Update() {
    if (!running_) return;
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ > 0.0f) return;
    running_ = false;
    TrackedInstances::Destroy(gameObject());
}

void AutoDestroy::OnDestroy() {
    // Runs however the object is destroyed, not only after the countdown.
    if (onDestroy) onDestroy();
}

} // namespace Game::Battles
