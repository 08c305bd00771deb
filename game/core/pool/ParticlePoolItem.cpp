/*
 * Replaces switching the object on and off with playing and stopping its particle systems.
 */
#include "game/core/pool/ParticlePoolItem.h"

#include "engine/core/GameObject.h"

namespace Game::Pool {

// The systems are collected once, so one added to the copy later is neither played nor stopped
// here.
void ParticlePoolItem::Awake() {
    for (auto* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) systems_.emplace_back(system);
}

void ParticlePoolItem::SpawnFunction(engine::GameObject*) {
    for (const auto& system : systems_) {
        if (system) system->Play();
    }
}

void ParticlePoolItem::DespawnFunction(engine::GameObject*) {
    for (const auto& system : systems_) {
        if (system) system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

} // namespace Game::Pool
